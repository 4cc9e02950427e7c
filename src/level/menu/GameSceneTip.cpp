/*
 * Clones a toast for each tip, slides it up while it fades in, and destroys it shortly after.
 * Awake registers the instance that Instance() dereferences, so it must have run before a tip is
 * shown.
 */
#include "level/menu/GameSceneTip.h"

#include "foundation/MonoSingleton.h"

namespace simmer {

SIMMER_COMPONENT(GameSceneTip);

namespace {

constexpr Vec2 kRise{0, 0.5f};
constexpr float kRiseSeconds = 0.3f;
constexpr float kVisibleSeconds = 0.5f;

}  // namespace

GameSceneTip& GameSceneTip::Instance() { return *InstanceOf<GameSceneTip>(); }

void GameSceneTip::Awake() { InstanceOf<GameSceneTip>() = this; }

void GameSceneTip::ShowTip(std::string dir) {
  Node& toast = Profab->Clone();
  toast.Get<Text>("bg/Text").SetText(std::move(dir));
  const Vec2 rest = toast.Position();
  // The clone's own position is where the toast ends, so it starts 0.5 below.
  toast.SetPosition(rest - kRise);
  toast.Group().alpha = 0;
  tween::Move(toast, rest, kRiseSeconds).Eased(Ease::Linear);
  tween::Fade(toast, 1, kRiseSeconds);
  // Counted from the start of the rise: 0.3 seconds of it are the fade-in, which leaves 0.2 at
  // rest.
  toast.After(kVisibleSeconds, [&toast] { toast.Destroy(); });
}

}  // namespace simmer
