#include "screens/dialogs/RestaurantOnlyPanel.h"

#include "restaurant/MainGameMgr.h"

namespace simmer {

void RestaurantOnlyPanel::Show() {
  const bool deferred = MainGameMgr::Instance().OnlyShowOnMainScense(GetNode(), [self = Ref(this)] {
    if (self) self->Appear();
  });
  if (!deferred) return Appear();
  // A new panel is transparent, but would still catch the level's taps.
  HideCanvasGroup(*canvasGroup);
}

void RestaurantOnlyPanel::Hide() {
  UIBase::Hide();
  MainGameMgr::Instance().OnlyShowOnMainScense_remove(GetNode());
}

}  // namespace simmer
