#pragma once

#include "board/rules/Report.h"
#include "level/course/LevelLimit.h"

namespace simmer {

/// Turns the moves that a won level has left into rockets, and sets every booster off. Any tap skips it.
class EndAward : public Component {
 public:
  void Begin();

  /// Once, at the award's end or at the skip.
  Event<> OnFinished;

  Ref<LevelLimit> limit;
  /// Where the rays start.
  Ref<Node> MovesOrTime;
  Ref<Node> PassLevelTip, SkipEndTip;

  SIMMER_BIND(Component, limit, MovesOrTime, PassLevelTip, SkipEndTip)

 private:
  void Awake() override;
  Routine AwardBoosters();
  Routine ShowPassTip();
  void AllowSkip();
  void ShootRay(rules::PieceRef piece);
  void Finish();

  Ref<GameScene> scene_;
  int raysInFlight_ = 0;
  Job award_;
  Job skipListener_;
};

}  // namespace simmer
