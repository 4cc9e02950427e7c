#include "screens/guide/GuidePanel.h"

#include "engine/input/InputState.h"
#include "foundation/IDebug.h"
#include "foundation/util/ActiveExtension.h"
#include "screens/guide/Typewriter.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kMaskFadeSeconds = 0.3f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

SIMMER_COMPONENT(GuidePanel);

bool GuidePanel::AsksForButton() {
  const GuidePanel* panel = UIManager::Instance().GetBase<GuidePanel>();
  return panel && panel->step_ && panel->step_->click;
}

void GuidePanel::Awake() {
  hand_.emplace(*Hander);
  UIBase::Awake();
}

void GuidePanel::Show() {
  DropStep();
  UIBase::Show();
  peopleIcon->StopTweens();
  peopleIcon->SetAnchoredPosition(mPeopleHidePos);
  tween::MoveAnchored(*peopleIcon, mPeopleShowPos, kSlideSeconds).Eased(Ease::OutBack);
}

void GuidePanel::Hide() {
  UIBase::Hide();
  DropStep();
}

void GuidePanel::Update() {
  if (!step_) return;
  if (lifted_.HasLostPlace()) return Hide();
  if (!step_->click && Input().Pressed()) Complete(step_->onComplete);
}

void GuidePanel::SetInfo(GuideStep step) {
  step_ = std::move(step);
  IDebug::LogError(fmt::format(">>>>{}", step_->maskAlpha));
  Mask->StopTweens();
  // A step that follows another in the frame of its end goes on from that step's mask.
  if (TakenOver() == 0) Mask->Group().alpha = 0;
  tween::Fade(*Mask, step_->maskAlpha, kMaskFadeSeconds);
  DirArea->SetActive(!step_->text.empty());
  DirArea->SetAnchoredPosition(step_->boxPosition);
  for (const Ref<Node>& node : step_->lifted) lifted_.AddTemp(*node, *TempArea);
  if (step_->click) {
    clickListener_ =
        step_->click->onClick.Subscribe(*this, [this, then = step_->onComplete] { Complete(then); });
  }
  StartRoutine(Explain());
}

Routine GuidePanel::Explain() {
  HintArea->SetActive(!step_->hint.empty());
  Line->SetActive(false);
  Dir2->SetText("");
  co_await TypeOut(Dir1, step_->text);
  Line->SetActive(true);
  Dir2->SetText(step_->hint);
  RunAction(step_->onTyped);
  if (step_->click) co_await PointAtButton();
}

Routine GuidePanel::PointAtButton() {
  hand_->Show();
  const Ref<Button> button = step_->click;
  while (button && button->GetNode().IsActive()) {
    hand_->SetPos(button->GetNode().Position() + step_->handOffset);
    co_await NextFrame();
  }
  // A star fades, a customer leaves: the mask must not outlast the only way through it.
  Hide();
}

void GuidePanel::Complete(Action onComplete) {
  clickListener_.Stop();
  Hide();
  RunAction(onComplete);
}

void GuidePanel::DropStep() {
  StopRoutines();
  // The button's own listeners run first and may hide every panel. That press still completes the step.
  After(0, [listener = clickListener_] { listener.Stop(); });
  hand_->Hide();
  lifted_.RecoverAllTemp();
  step_.reset();
}

}  // namespace simmer
