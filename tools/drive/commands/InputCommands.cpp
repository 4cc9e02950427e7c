/*
 * Feeds touches, text and the back key into the game's input, running frames in between so that
 * the game gets to see each step.
 */
#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/input/InputState.h"

namespace simmer {

DRIVE_ACTION(tap) { driver.Tap(NodeAt(arguments.Word())); }

// `drag PATH DX DY`, in screen pixels with y up.
DRIVE_ACTION(drag) {
  // With 12 steps, a drag of 120 pixels moves 10 pixels a frame.
  constexpr int kFrames = 12;
  const Vec2 from = TapPoint(NodeAt(arguments.Word()));
  // Braces evaluate from left to right, so DX is read before DY.
  const Vec2 to = from + Vec2{static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
  Input().PointerDown(from);
  for (int i = 1; i <= kFrames; ++i) {
    Input().PointerMove(Lerp(from, to, static_cast<float>(i) / kFrames));
    driver.Frame();
  }
  Input().PointerUp(to);
  driver.Frame();
}

DRIVE_ACTION(type) {
  Input().TypeText(arguments.Rest());
  driver.Frame();
}

DRIVE_ACTION(back) {
  // The frame between press and release lets the game see the key held.
  Input().KeyDown(Key::Back);
  driver.Frame();
  Input().KeyUp(Key::Back);
  driver.Frame();
}

}  // namespace simmer
