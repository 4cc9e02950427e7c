/*
 * Forwards the three buttons to the opener's actions and decides whether the go button shows. That
 * takes both an action for it and a yes from OffersLevel, which a subclass can override.
 */
#include "screens/dialogs/FoodOfferPanel.h"

#include "foundation/util/ActiveExtension.h"

namespace simmer {

void FoodOfferPanel::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { RunAction(mClickCloseBtn); });
  AddOverrideListen(*VideoBtn_Button, [this] { RunAction(mClickVideoBtn); });
  AddOverrideListen(*GoGetFoodBtn_Button, [this] { RunAction(mClickGotoGetFoodsBtn); });
}

void FoodOfferPanel::SetInfo(std::string dir, std::string_view videosFoods) {
  Foods_Text->SetText("+{}", videosFoods);
  Dir_Text->SetText(std::move(dir));
}

void FoodOfferPanel::AddListenToBtn(Action clickClose, Action clickVideos, Action clickGotoGetFood) {
  mClickCloseBtn = std::move(clickClose);
  mClickVideoBtn = std::move(clickVideos);
  mClickGotoGetFoodsBtn = std::move(clickGotoGetFood);
  // The go button depends on the action just stored, so its visibility is worked out again on each
  // call.
  RefreshGoButton();
}

void FoodOfferPanel::RefreshGoButton() {
  // A subclass whose OffersLevel answer can change has to call this again when it does.
  GoGetFoodBtn_Button->SetActive(mClickGotoGetFoodsBtn && OffersLevel());
}

}  // namespace simmer
