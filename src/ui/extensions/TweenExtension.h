#pragma once

#include "engine/time/Tween.h"

namespace simmer {

class Text;

/// Numbers that count up or down.
struct TweenExtension {
  /// Reports the value cut to a whole number.
  static void NumberJump(Owner& owner, int start, int target, float duration,
                         std::function<void(int)> callbackValue, Action onComplete = {});
  static void NumberJump(Owner& owner, float start, float target, float duration,
                         std::function<void(float)> callbackValue);
  /// Writes the value into the text with one decimal.
  static void TextJump(Text& text, float from, float to, float duration, Action onComplete = {});
  /// Has no effect.
  static void DoAnimation_heartbeat(Node&, float /*duration*/, int /*skipTimes*/, float /*skipSpeed*/) {}
};

}  // namespace simmer
