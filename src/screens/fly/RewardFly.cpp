/*
 * Plays a burst as coroutines: Play starts one Launch, which starts a Fly per icon with a pause
 * after each. A Fly takes an icon from the pool, scatters it, sends it to the end point and
 * returns it. Launch does not wait for the flights, so its callback can run while icons are still
 * in the air.
 */
#include "screens/fly/RewardFly.h"

#include "engine/time/Tween.h"
#include "restaurant/MainGameMgr.h"
#include "ui/effects/GameEffectMgr.h"

namespace simmer {
namespace {

constexpr float kLaunchInterval = 0.05f;
constexpr float kScatterSeconds = 0.3f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

void RewardFly::Play(int m, Vec2 startPoint, Vec2 endPoint, Action Oncomplete) {
  const bool inLevel = MainGameMgr::Instance().IsRunningGameScense.Get();
  if (!inLevel && comesToFront_) GetNode().BringToFront();
  StartRoutine(Launch(inLevel ? 0 : m, startPoint, endPoint, std::move(Oncomplete)));
}

Routine RewardFly::Launch(int count, Vec2 start, Vec2 end, Action onComplete) {
  for (int launched = 1; launched <= count; ++launched) {
    // Counting starts at 1 and the even icons flash on landing: of five, the second and the
    // fourth.
    StartRoutine(Fly(start, end, launched % 2 == 0));
    // Ten icons take about 10 x 0.05 = 0.5 seconds to leave, while the first needs 0.3 + 0.8 = 1.1
    // seconds to land.
    co_await Seconds(kLaunchInterval);
  }
  if (onComplete) onComplete();
}

Routine RewardFly::Fly(Vec2 start, Vec2 end, bool flashes) {
  const Ref<Node> icon = TakeIcon();
  const Vec2 scatter{LooksChance().Range(-mRandomArea, mRandomArea),
                     LooksChance().Range(-mRandomArea, mRandomArea)};
  icon->SetPosition(start);
  co_await tween::Move(*icon, start + scatter, kScatterSeconds);
  co_await tween::Move(*icon, end, kFlightSeconds).Eased(Ease::InBack);
  ReturnIcon(*icon);
  if (flashes) GameEffectMgr::Instance().PlayEffect(EffectName::effect_ziyuanshanguang01, end, kFlashSeconds);
}

}  // namespace simmer
