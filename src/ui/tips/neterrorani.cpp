/*
 * Rewrites the text every 0.2 seconds in an endless routine, the dots running 0, 1, 2, 3 and then
 * 0 again.
 */
#include "ui/tips/neterrorani.h"

#include "engine/ui/Text.h"

namespace simmer {

SIMMER_COMPONENT(neterrorani);

namespace {

constexpr int kMostDots = 3;
constexpr float kStepSeconds = 0.2f;

}  // namespace

Routine neterrorani::CountDots() {
  for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    GetNode().Get<Text>().SetText("网络异常" + std::string(dots, '.'));
    co_await Seconds(kStepSeconds);
  }
}

}  // namespace simmer
