/*
 * Counts the scene's `currentLimit` down, by spent moves or by a routine that ticks once a second,
 * and brings the counter text and the alarm along with each step. `Prepare` must come before
 * `Run`, because the limit type decides how an amount is counted and shown. Moves, clock and
 * penalty share `CountDown`, which stops at 0.
 */
#include "level/course/LevelLimit.h"

#include "board/GameScene.h"
#include "board/envelopes/Block_RedMgr.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(LevelLimit);

namespace {

constexpr float kPenaltyStepSeconds = 0.1f;
constexpr int kSecondsPerMinute = 60;
constexpr int kFewMoves = 3;
constexpr int kFewSeconds = 10;

}  // namespace

void LevelLimit::Awake() { scene_ = GameScene::Instance(); }

void LevelLimit::Prepare(const Level& level) {
  StopClock();
  applyingPenalty_.Stop();
  type_ = level.limitType;
  penalty_ = level.penalty;
  limitTitleText->SetText(IsTimed() ? "Time" : "Moves");
  limitText->SetText("");
}

void LevelLimit::Run(int amount) {
  scene_->currentLimit = amount;
  isClockOn_ = true;
  UpdateLimitText();
  if (IsTimed()) countdown_ = StartRoutine(StartCountdown());
}

void LevelLimit::StopClock() {
  isClockOn_ = false;
  countdown_.Stop();
  SetAlarm(false);
}

void LevelLimit::SpendMove() {
  if (!IsTimed()) CountDown();
}

void LevelLimit::ApplyPenalty() {
  if (penalty_ <= 0 || applyingPenalty_.IsRunning()) return;
  applyingPenalty_ = StartRoutine(AnimateLimitDown(penalty_));
}

void LevelLimit::CountDown() {
  scene_->currentLimit = std::max(scene_->currentLimit - 1, 0);
  UpdateLimitText();
}

void LevelLimit::UpdateLimitText() {
  if (IsTimed()) {
    // 75 seconds show as 01:15.
    limitText->SetText("{:02}:{:02}", scene_->currentLimit / kSecondsPerMinute,
                       scene_->currentLimit % kSecondsPerMinute);
  } else {
    scene_->currentLimit = MainGameMgr::Instance().GetGameSteps(scene_->currentLimit);
    limitText->SetText("{}", scene_->currentLimit);
  }
  SetAlarm(isClockOn_ && scene_->currentLimit <= (IsTimed() ? kFewSeconds : kFewMoves));
}

void LevelLimit::SetAlarm(bool isOn) {
  // The animation is started only when the state changes, so a beat under way is not restarted on
  // each count.
  if (std::exchange(isAlarmOn_, isOn) != isOn) alarm->Play(isOn ? "Beat" : "Rest");
}

// The first second is taken at once and a wait follows each count, the last included: a run of 60
// shows 00:59 immediately and still lasts 60 seconds.
Routine LevelLimit::StartCountdown() {
  while (scene_->currentLimit > 0) {
    CountDown();
    co_await Seconds(1);
  }
  co_await Until([] { return Block_RedMgr::Instance().IsCompleteRed(); });
  OnTimeUp();
}

Routine LevelLimit::AnimateLimitDown(int penalty) {
  // The clock rests so that two routines do not count together. With 30 seconds left and a penalty
  // of 5, this one stops at 26 and the restarted clock goes straight to 25.
  countdown_.Stop();
  // The restarted countdown takes the last second itself.
  const int endValue = std::max(scene_->currentLimit - penalty + (IsTimed() ? 1 : 0), 0);
  while (scene_->currentLimit > endValue) {
    CountDown();
    co_await Seconds(kPenaltyStepSeconds);
  }
  // If the level ended during the penalty, `StopClock` has cleared the flag and the clock stays
  // off.
  if (IsTimed() && isClockOn_) countdown_ = StartRoutine(StartCountdown());
}

}  // namespace simmer
