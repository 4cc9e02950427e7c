/*
 * Evaluates easing curves and finds them by name, both through one table whose index is the value
 * of Ease. Tweeny supplies the curves, which are run here from 0 to 1.
 */
#include "engine/time/Ease.h"

#include <cstdint>
#include <iterator>
#include <type_traits>

// The curves' header leans on the standard headers above.
#include <tweeny/easing.h>

namespace simmer {
namespace {

using tweeny::easing;

// `position` is the time from 0 to 1, and the result runs from `start` to `end`.
struct Curve {
  std::string_view name;
  float (*run)(float position, float start, float end);
};

// In the order of Ease.
constexpr Curve kCurves[] = {
    {"Linear", easing::linearEasing::run<float>},
    {"InQuad", easing::quadraticInEasing::run<float>},
    {"OutQuad", easing::quadraticOutEasing::run<float>},
    {"InOutQuad", easing::quadraticInOutEasing::run<float>},
    {"InCubic", easing::cubicInEasing::run<float>},
    {"OutCubic", easing::cubicOutEasing::run<float>},
    {"InOutCubic", easing::cubicInOutEasing::run<float>},
    {"InQuart", easing::quarticInEasing::run<float>},
    {"OutQuart", easing::quarticOutEasing::run<float>},
    {"InOutQuart", easing::quarticInOutEasing::run<float>},
    {"InSine", easing::sinusoidalInEasing::run<float>},
    {"OutSine", easing::sinusoidalOutEasing::run<float>},
    {"InOutSine", easing::sinusoidalInOutEasing::run<float>},
    {"InExpo", easing::exponentialInEasing::run<float>},
    {"OutExpo", easing::exponentialOutEasing::run<float>},
    {"InOutExpo", easing::exponentialInOutEasing::run<float>},
    {"InCirc", easing::circularInEasing::run<float>},
    {"OutCirc", easing::circularOutEasing::run<float>},
    {"InOutCirc", easing::circularInOutEasing::run<float>},
    {"InBack", easing::backInEasing::run<float>},
    {"OutBack", easing::backOutEasing::run<float>},
    {"InOutBack", easing::backInOutEasing::run<float>},
    {"OutElastic", easing::elasticOutEasing::run<float>},
    {"OutBounce", easing::bounceOutEasing::run<float>},
};
// OutBounce is 23, so 24 rows are needed. This checks the count only: two rows in the wrong order
// would still compile and swap their curves. A member added after OutBounce has to take its place
// here.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::OutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins the ends, which a curve may miss by rounding, and clamps times outside them. In between,
  // the Back and Elastic curves do leave the range of 0 to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<size_t>(ease)].run(t, 0, 1);
}

bool ParseValue(std::string_view text, Ease& ease) {
  for (size_t i = 0; i < std::size(kCurves); ++i) {
    // The match is exact, including case: "OutQuad" stops at row 2 and gives Ease::OutQuad. With
    // no match `ease` keeps its value.
    if (kCurves[i].name != text) continue;
    ease = static_cast<Ease>(i);
    return true;
  }
  return false;
}

}  // namespace simmer
