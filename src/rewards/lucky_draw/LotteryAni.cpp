/*
 * Runs a light over a list of cells by setting mLunboingTrans, and leaves it to the observers to
 * show it. The first ordered run follows an eased tween, while the other two schedule each step
 * with a timer in advance. All of them end on their goal and then run the caller's action.
 */
#include "rewards/lucky_draw/LotteryAni.h"

#include "engine/time/Tween.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer::LotteryExtension {

void LotteryAni::PlayOrderSkipAni(const Cells& cells, int targetIndex, Ease ease, int Loops, float durtime,
                                  Action OnComplete) {
  // The step follows from the time alone, so that slow frames cannot leave the light short of its cell.
  constexpr float kOvershoot = 0.1f;
  // Step 0 lights nothing and step 1 the first cell. With 8 cells, 5 loops and target 3 the last
  // step is 43, and (43 - 1) % 8 = 2 is the third cell. The overshoot ends the tween at 43.1, so
  // rounding cannot truncate it to 42.
  const auto light = [this, cells](float position) {
    const int step = static_cast<int>(position);
    if (step > 0) mLunboingTrans.Set(cells[(step - 1) % cells.size()]);
  };
  const float steps = static_cast<float>(targetIndex + Loops * std::ssize(cells));
  tween::Value(*this, 0, steps + kOvershoot, durtime, light).Eased(ease).OnComplete(std::move(OnComplete));
}

void LotteryAni::PlayOrderSkipAni(const Cells& cells, Ref<Node> target, int Loops, float durtime,
                                  Action OnComplete) {
  const int count = static_cast<int>(cells.size());
  const int last = count * Loops + static_cast<int>(std::ranges::find(cells, target) - cells.begin());
  // The laps alone take `durtime`, and the way on to the target comes on top: 8 cells, 2 loops and
  // 4 seconds give 0.25 a step, and a target at index 3 is reached at step 19, after 4.75 seconds.
  // The max avoids dividing by zero when there are no laps or cells.
  const float step = durtime / std::max(count * Loops, 1);
  for (int i = 0; i < last; ++i) LightAfter(step * i, cells[i % count]);
  LightAfter(step * last, target, std::move(OnComplete));
}

const Observable<Ref<Node>>& LotteryAni::PlayRandomSkip(const Cells& cells, Ref<Node> target, int lunboTimes,
                                                        float durTime, Action OnComplete) {
  const int count = static_cast<int>(cells.size());
  for (int i = 0, previous = -1; i < lunboTimes && count > 0; ++i) {
    const int pick = LooksChance().Range(0, count);
    // A repeated pick moves on to the next cell, so the light visibly jumps as long as there are
    // two cells or more.
    previous = pick == previous ? (pick + 1) % count : pick;
    LightAfter(durTime / lunboTimes * i, cells[previous]);
  }
  LightAfter(durTime, target, std::move(OnComplete));
  return mLunboingTrans;
}

void LotteryAni::LightAfter(float seconds, Ref<Node> cell, Action then) {
  After(seconds, [this, cell, then] {
    // The light is set before the action runs, so the action finds its cell lit.
    mLunboingTrans.Set(cell);
    RunAction(then);
  });
}

}  // namespace simmer::LotteryExtension
