#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Ease.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer::LotteryExtension {

/// Runs a light over the cells of a wheel. Whoever shows the wheel follows `mLunboingTrans`.
class LotteryAni : public Singlton<LotteryAni> {
 public:
  using Cells = std::vector<Ref<Node>>;

  /// In order: `Loops` times round and then `targetIndex` cells more, so that 1 ends on the first cell.
  void PlayOrderSkipAni(const Cells& cells, int targetIndex, Ease ease, int Loops, float durtime,
                        Action OnComplete);
  /// In order and at an even pace: `Loops` times round in `durtime`, and then on to the target.
  void PlayOrderSkipAni(const Cells& cells, Ref<Node> target, int Loops, float durtime, Action OnComplete);
  /// Jumps about at random, never staying put, and lands on the target.
  const Observable<Ref<Node>>& PlayRandomSkip(const Cells& cells, Ref<Node> target, int lunboTimes,
                                              float durTime, Action OnComplete);

  /// The cell that is lit.
  Observable<Ref<Node>> mLunboingTrans;

 private:
  void LightAfter(float seconds, Ref<Node> cell, Action then = {});
};

}  // namespace simmer::LotteryExtension
