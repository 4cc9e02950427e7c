/*
 * Plays one animation on opening and another on closing, and destroys its node after the fade.
 */
#include "board/kit/Popup.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/time/Tween.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

constexpr float kCloseSeconds = 0.2f;

}  // namespace

SIMMER_COMPONENT(Popup);

void Popup::Awake() {
  AddOverrideListen(*closeButton, [this] { Close(); });
  Body->Play("Open");
}

void Popup::Close() {
  // Further calls during the fade end here, so onClose fires once. It fires before the fade, and
  // BaseScene drops the popup at once.
  if (std::exchange(closing_, true)) return;
  onClose();
  GetNode().Group().interactable = false;
  Body->Play("Close");
  tween::Fade(GetNode(), 0, kCloseSeconds).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace simmer
