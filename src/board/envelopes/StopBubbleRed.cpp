/*
 * Swells and shrinks its node in an endless loop, and offers an envelope on each tap.
 */
#include "board/envelopes/StopBubbleRed.h"

#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "level/mode/PBMainGameMgr.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

constexpr float kBreathScale = 1.1f;
constexpr float kHalfBreathSeconds = 0.6f;
constexpr float kRestSeconds = 2.4f;

}  // namespace

SIMMER_COMPONENT(StopBubbleRed);

void StopBubbleRed::Start() {
  AddOverrideListen(GetNode().Get<Button>(), [] { PBMainGameMgr::Instance().ShowHb("bubble_hb_video"); });
  // Index 2 starts after 2 * 2 * 0.6 = 2.4 seconds. A whole cycle lasts 0.6 + 0.6 + 2.4 = 3.6
  // seconds, which gives three bubbles a turn each; Index 3 would breathe together with Index 0.
  After(Index * 2 * kHalfBreathSeconds, [this] { Breathe(); });
}

void StopBubbleRed::Breathe() {
  Sequence(*this)
      .Append(tween::Scale(GetNode(), kBreathScale, kHalfBreathSeconds).Eased(Ease::Linear))
      .Append(tween::Scale(GetNode(), 1, kHalfBreathSeconds).Eased(Ease::Linear))
      .Pause(kRestSeconds)
      .Loops(kForever);
}

}  // namespace simmer
