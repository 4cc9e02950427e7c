/*
 * Sorts a velocity into one of four runs by fixed thresholds, 0.5 sideways and 0.8 up or down.
 */
#include "people/walking/Heading.h"

namespace simmer {
namespace {

constexpr float kSideways = 0.5f;
constexpr float kUpright = 0.8f;

}  // namespace

// The order of the tests decides: (0.6, 2) is Right although she climbs faster.
std::optional<Heading> HeadingOf(Vec2 velocity) {
  if (velocity.x < -kSideways) return Heading::Left;
  if (velocity.x >= kSideways) return Heading::Right;
  if (velocity.y < -kUpright) return Heading::Forward;
  if (velocity.y >= kUpright) return Heading::Back;
  return std::nullopt;
}

// Both (1, 1) and (-1, -1) fail all four tests and give nothing, while (1, -1) is Right and (-1,
// 1) is Left.
std::optional<Heading> VisitorHeadingOf(Vec2 velocity) {
  const auto [x, y] = velocity;
  if (x >= kSideways && y < kUpright) return Heading::Right;
  if (x <= -kSideways && y > -kUpright) return Heading::Left;
  if (y >= kUpright && x < kSideways) return Heading::Back;
  if (y <= -kUpright && x > -kSideways) return Heading::Forward;
  return std::nullopt;
}

}  // namespace simmer
