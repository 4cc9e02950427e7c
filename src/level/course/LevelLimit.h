#pragma once

#include "board/rules/GameConfiguration.h"
#include "board/rules/Level.h"
#include "engine/Widgets.h"
#include "engine/fx/Animator.h"

namespace simmer {

class GameScene;

/// Keeps the moves or seconds that a level has left, and their counter on the HUD.
class LevelLimit : public Component {
 public:
  /// Takes on a level's kind of limit, with a blank counter and a standing clock.
  void Prepare(const Level& level);
  /// Gives that many moves, or starts the clock at that many seconds.
  void Run(int amount);
  void StopClock();
  /// Costs nothing on a timed level.
  void SpendMove();
  /// Counts the price of a wrong tap off, unless one is being counted off already.
  void ApplyPenalty();

  bool IsTimed() const { return type_ == LimitType::Time; }
  /// What a continue buys.
  int ExtraAmount(const GameConfiguration& config) const {
    return IsTimed() ? config.numExtraTime : config.numExtraMoves;
  }

  /// The clock has run out, and no envelope from the board is open.
  Event<> OnTimeUp;

  Ref<Text> limitTitleText, limitText;
  /// Beats while little is left.
  Ref<Animator> alarm;

  SIMMER_BIND(Component, limitTitleText, limitText, alarm)

 private:
  void Awake() override;
  void CountDown();
  void UpdateLimitText();
  void SetAlarm(bool isOn);
  Routine StartCountdown();
  Routine AnimateLimitDown(int penalty);

  Ref<GameScene> scene_;
  LimitType type_ = LimitType::Moves;
  int penalty_ = 0;
  bool isClockOn_ = false;
  bool isAlarmOn_ = false;
  Job countdown_;
  Job applyingPenalty_;
};

}  // namespace simmer
