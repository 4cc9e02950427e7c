/*
 * Floats icons up and down for ever, each after a random delay so that they do not move in step.
 * The direction is shared through App and flips with each icon.
 */
#include "screens/main/IconFloatAni.h"

#include "engine/App.h"
#include "engine/time/Tween.h"

namespace simmer {
namespace {

constexpr float kLongestDelay = 0.5f;

struct NextDirection {
  bool isUp = true;
};

}  // namespace

SIMMER_COMPONENT(IconFloatAni);

void IconFloatAni::Start() {
  After(LooksChance().Range(0.f, kLongestDelay),
        [this, rest = GetNode().AnchoredPosition()] { Float(rest); });
}

void IconFloatAni::Float(Vec2 rest) {
  bool& isUp = App::Current().Get<NextDirection>().isUp;
  // With a rest height of 100 and UpArea 10, one icon swings between 100 and 110, the next between
  // 100 and 90.
  tween::MoveAnchored(GetNode(), rest + Vec2{0, isUp ? UpArea : -UpArea}, moveTime)
      .Eased(Ease::Linear)
      .Loops(kForever, Loop::Yoyo);
  isUp = !isUp;
}

}  // namespace simmer
