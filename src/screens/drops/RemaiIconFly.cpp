/*
 * Drops review stars, and answers a tap by sending an effect, not the star itself, to the target
 * before the caller's callback runs. The timer of a star left alone ends in the same PickUp as a
 * tap.
 */
#include "screens/drops/RemaiIconFly.h"

#include "engine/time/Tween.h"
#include "restaurant/GameDate.h"
#include "screens/drops/StarPointManger.h"
#include "ui/effects/GameEffectMgr.h"

namespace simmer {

SIMMER_COMPONENT(RemaiIconFly);

namespace {

constexpr float kVanishSeconds = 120;
constexpr float kReviewFlightSeconds = 0.75f;

}  // namespace

void RemaiIconFly::ShowOneStart(Vec2 spawPos, Vec2 pos, Vec2 endpos, Action clickCallback) {
  // Captures copies, because the tap comes after this call has returned.
  Node& star = Drop(spawPos, pos, [=, this] { StartRoutine(SendReview(pos, endpos, clickCallback)); });
  GameDate& game = GameDate::Instance();
  // The old value is true just once: the cleared flag is then saved, and the return skips the
  // timer below.
  if (std::exchange(game.Data().isFristShowStartIcon, false)) return game.SaveData();
  star.After(kVanishSeconds, [this, &star, pos] { PickUp(star, pos); });
}

void RemaiIconFly::FreeSpot(const Node& icon) { StarPointManger::Instance().RemoveStar(icon); }

// Takes its arguments by value, since the coroutine outlives the tap that started it.
Routine RemaiIconFly::SendReview(Vec2 from, Vec2 to, Action onArrival) {
  const Ref<Node> effect = GameEffectMgr::Instance().GetEffect(EffectName::effect_haoping01, true);
  effect->SetPosition(from);
  co_await tween::Move(*effect, to, kReviewFlightSeconds).Eased(Ease::InBack);
  if (onArrival) onArrival();
  GameEffectMgr::Instance().Recycle(effect);
}

}  // namespace simmer
