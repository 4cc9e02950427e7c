/*
 * Turns a tween's progress into numbers for a callback or a text. Each function wraps its target
 * in a small setter and leaves the timing to tween::Value, so the values arrive over time, not
 * during the call.
 */
#include "ui/extensions/TweenExtension.h"

#include "engine/data/Numbers.h"
#include "engine/ui/Text.h"

namespace simmer {

// The fraction is tweened rather than the number, because a float cannot hold every int.
void TweenExtension::NumberJump(Owner& owner, int start, int target, float duration,
                                std::function<void(int)> callbackValue, Action onComplete) {
  // With int bounds std::lerp works in double. From 0 to 10, a fraction of 0.55 gives 5.5,
  // reported as 5; a fraction of 1 gives exactly the target.
  const auto report = [=](float done) { callbackValue(static_cast<int>(std::lerp(start, target, done))); };
  tween::Value(owner, 0, 1, duration, report).OnComplete(std::move(onComplete));
}

void TweenExtension::NumberJump(Owner& owner, float start, float target, float duration,
                                std::function<void(float)> callbackValue) {
  tween::Value(owner, start, target, duration, std::move(callbackValue));
}

void TweenExtension::TextJump(Text& text, float from, float to, float duration, Action onComplete) {
  const auto show = [&text](float value) { text.SetText(Fixed(value, 1)); };
  tween::Value(text, from, to, duration, show).OnComplete(std::move(onComplete));
}

}  // namespace simmer
