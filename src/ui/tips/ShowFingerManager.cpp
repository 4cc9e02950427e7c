/*
 * Shows the hand at a target at once, without HanderControl's own fade, and lets it pulse until a
 * timer hides it. The control is made in Start, so earlier calls fall through.
 */
#include "ui/tips/ShowFingerManager.h"

#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(ShowFingerManager);

namespace {

constexpr float kPointSeconds = 3;

}  // namespace

void ShowFingerManager::Start() {
  if (hander) mHanderControl.emplace(*hander);
}

void ShowFingerManager::ShowFinger(const Node* target) {
  if (!mHanderControl || !target) return;
  mHanderControl->SetPos(target->Position());
  ShowCanvasGroup(hander);
  mHanderControl->ShowAni();
  After(kPointSeconds, [this] { HideFinger(); });
}

void ShowFingerManager::HideFinger() {
  if (!mHanderControl) return;
  HideCanvasGroup(hander);
  mHanderControl->StopAni();
}

}  // namespace simmer
