/*
 * Opens and closes a stack panel through two things together: the scale of its body, Main, and the
 * canvas group of its root. Entering and resuming both go through OnSume; leaving and pausing end
 * in Close.
 */
#include "ui/stack/BasePanel.h"

#include "engine/fx/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "foundation/IDebug.h"
#include "ui/UIExtension.h"

namespace simmer::UIFreame {

SIMMER_COMPONENT(BasePanel);

namespace {

constexpr float kMaskOverhang = 1.2f;
constexpr float kCloseSeconds = 0.25f;

}  // namespace

void BasePanel::Awake() {
  MAwake();
  if (Node* mask = GetNode().Find("BGMask")) mask->SetScale(mask->Scale() * kMaskOverhang);
}

void BasePanel::MAwake() {
  HideCanvasGroup(&GetNode());
  if (!Main) Main = GetNode().At("Main");
  Main->SetScale(0);
}

void BasePanel::OnEnter() {
  GetNode().BringToFront();
  // The qualified call skips overrides, so a subclass's OnSume does not run on entering.
  BasePanel::OnSume();
  Play("Open");
}

void BasePanel::OnEnter(std::any data) {
  mData = std::move(data);
  BasePanel::OnSume();
  if (Play("Open")) IDebug::Log(GetNode().name);
}

void BasePanel::OnExit() {
  GetNode().Group().interactable = false;
  // Without an animator there is nothing to wait for; otherwise the body stays for 0.25 s.
  if (!Play("Close")) return Close();
  closing_ = After(kCloseSeconds, [this] { Close(); });
}

void BasePanel::OnPause() {
  IDebug::Log(GetNode().name);
  Close();
}

void BasePanel::OnSume() {
  // A panel reopened within that time would otherwise be shut by the pending close.
  closing_.Stop();
  Main->SetScale(1);
  ShowCanvasGroup(&GetNode());
}

void BasePanel::Close() {
  Main->SetScale(0);
  if (!IsBasePanel || BasePanelIsBeHide) HideCanvasGroup(&GetNode());
}

bool BasePanel::Play(std::string_view state) {
  Animator* animator = Main->TryGet<Animator>();
  if (animator) animator->Play(state);
  return animator != nullptr;
}

}  // namespace simmer::UIFreame
