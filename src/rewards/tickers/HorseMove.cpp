#include "rewards/tickers/HorseMove.h"

#include "engine/time/Tween.h"

namespace simmer {
namespace {

// An item turns round a little before it has left its own width, and re-enters a little beyond the last.
constexpr float kExitInset = 10;
constexpr float kEntryGap = 30;

}  // namespace

SIMMER_COMPONENT(HorseMove);

void HorseMove::Awake() {
  if (items.empty()) return;
  end = items.front()->LocalPosition().x - items.front()->Size().x + kExitInset;
  start = items.back()->LocalPosition() + Vec2{kEntryGap, 0};
  tweens.resize(items.size());
}

void HorseMove::OnEnable() {
  if (speed <= 0) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!tweens[i].IsRunning()) Drift(i);
  }
}

void HorseMove::Drift(std::size_t index) {
  Node& item = *items[index];
  const Vec2 from = item.LocalPosition();
  const Tween move = tween::MoveLocal(item, {end, from.y}, (from.x - end) / speed);
  tweens[index] = move.Eased(Ease::Linear).OnComplete([this, index] {
    items[index]->SetLocalPosition(start);
    Drift(index);
  });
}

}  // namespace simmer
