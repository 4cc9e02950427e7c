/*
 * Lists the open popups with the newest last. A popup leaves the list through its own onClose,
 * whichever way it was closed.
 */
#include "board/kit/BaseScene.h"

#include "engine/scene/Stage.h"

namespace simmer {

SIMMER_COMPONENT(BaseScene);

Popup& BaseScene::Open(std::string_view path) {
  Popup& popup = Instantiate(path, canvas).Get<Popup>();
  currentPopups_.push_back(popup);
  popup.onClose.Subscribe(*this, [this, &popup] { std::erase(currentPopups_, &popup); });
  return popup;
}

void BaseScene::CloseCurrentPopup() {
  if (HasPopup()) currentPopups_.back()->Close();
}

}  // namespace simmer
