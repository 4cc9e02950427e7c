/*
 * Animates nodes with tweens, either as item bursts or as endless scale pulses. Both CoinFlyAni_UI
 * overloads fill in a Burst and hand it to Launch, which starts one Fly routine per item, each a
 * little later than the one before. Fly takes its item to a random point near the start, then on
 * to the end, and reports the arrival. The pulse functions build looping sequences instead.
 */
#include "ui/effects/AnimationOnScripts.h"

#include "engine/App.h"

namespace simmer::AnimationOnScripts {
namespace {

constexpr float kBreathScale = 1.1f;

struct Timing {
  float delay = 0.5f;
};

/// What tells the two bursts apart.
struct Burst {
  Vec2 (*scatterPixels)();
  bool spins;
  float rest;
  Ease leaving;
};

Vec2 WideScatter() {
  return {static_cast<float>(LooksChance().Range(-200, 200)),
          static_cast<float>(LooksChance().Range(-100, 100))};
}

Vec2 TightScatter() {
  return {static_cast<float>(LooksChance().Range(-12, 12)), LooksChance().Range(-10.f, 10.f)};
}

// Seen from the front, a turn about the vertical axis is a change of width.
void Spin(Node& item, Vec2 scale) {
  const auto turn = [&item, scale](float degrees) {
    item.SetScale({scale.x * Direction(degrees).x, scale.y});
  };
  // A turn lasts one second, and linear easing keeps the speed even where one loop meets the next.
  tween::Value(item, 0, mrotation[1], 1, turn).Eased(Ease::Linear).Loops(kForever);
}

Routine Fly(Node* item, Burst burst, float delay, Vec2 start, Vec2 end, Action onArrival) {
  // Read before Spin begins to change the width, so that the item can be given its full scale back
  // on arrival.
  const Vec2 scale = item->Scale();
  // The scatter is in pixels but positions are in world units, hence the division.
  const Vec2 burstPoint = start + burst.scatterPixels() / kPixelsPerUnit;
  co_await Seconds(delay);
  item->SetPosition(start);
  if (burst.spins) Spin(*item, scale);
  co_await tween::Move(*item, burstPoint, OneMove);
  co_await tween::Move(*item, end, TwoMove).Eased(burst.leaving).Delay(burst.rest);
  item->SetScale(scale);
  onArrival();
}

void Launch(std::span<Node* const> items, Burst burst, Vec2 start, Vec2 end, const ItemAction& itemCallback,
            const Action& onComplete) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    Node* item = items[i];
    // Copies both callbacks, because the flights outlast this call. All flights take equally long,
    // so the item that starts last also arrives last and can report completion. With no items,
    // nothing is reported.
    const auto onArrival = [=, isLast = i + 1 == items.size()] {
      if (itemCallback) itemCallback(*item);
      if (isLast && onComplete) onComplete();
    };
    // The item at index 2 starts after 2 * 0.03 = 0.06 s.
    item->StartRoutine(Fly(item, burst, static_cast<float>(i) * EveyrTimeDis, start, end, onArrival));
  }
}

}  // namespace

float& DelayTime() { return App::Current().Get<Timing>().delay; }

void CoinFlyAni_UI(std::span<Node* const> items, Vec2 startPos, Vec2 endPos, const ItemAction& itemCallback,
                   const Action& onComplete) {
  Launch(items, {WideScatter, false, 0, Ease::InBack}, startPos, endPos, itemCallback, onComplete);
}

void CoinFlyAni_UI(std::span<Node* const> items, Vec2 startPos, Vec2 endPos, float& delayTime,
                   float& durationTime, const ItemAction& itemCallback, const Action& onComplete) {
  // At the initial rest this is 0.3 + 0.75 + 0.5 = 1.55 s, the flight of one item.
  delayTime = OneMove + TwoMove + DelayTime();
  durationTime = delayTime * static_cast<float>(items.size()) * EveyrTimeDis;
  // The rest is read at launch, so a later change to DelayTime() leaves flights under way as they
  // are.
  Launch(items, {TightScatter, true, std::max(DelayTime(), 0.f), Ease::Linear}, startPos, endPos,
         itemCallback, onComplete);
}

Sequence TransHuxiAni_R(Node& target, float onceTime, float disTime) {
  // Each beat returns to the scale found here, so call this while the target stands at its resting
  // size.
  const Vec2 rest = target.Scale();
  // The parts take 1 + 1 + 1 + 2 = 5 steps: a onceTime of 1 s gives 0.2, 0.2, 0.2 and 0.4 s.
  const float step = onceTime / 5;
  const Sequence breath(target);
  breath.Append(tween::Scale(target, rest * kBreathScale, step))
      .Append(tween::Scale(target, rest, step))
      .Append(tween::Scale(target, rest * kBreathScale, step))
      .Append(tween::Scale(target, rest, 2 * step))
      .Pause(disTime)
      .Loops(kForever);
  return breath;
}

void TransHuxiAni(Node& target, float onceTime, float disTime) { TransHuxiAni_R(target, onceTime, disTime); }

Sequence TransChangeScale_R(Node& target, Vec2 targetScale, float onceTime) {
  const Sequence swell(target);
  // The way back ends at the scale read while this chain is built, before the swell has begun.
  swell.Append(tween::Scale(target, targetScale, onceTime / 2).Eased(Ease::Linear))
      .Append(tween::Scale(target, target.Scale(), onceTime / 2).Eased(Ease::Linear))
      .Loops(kForever);
  return swell;
}

void PlayAni_Huxi(Node& target, Vec2 targetScale, float onceTime) {
  TransChangeScale_R(target, targetScale, onceTime);
}

}  // namespace simmer::AnimationOnScripts
