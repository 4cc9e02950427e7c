/*
 * Builds one set of points on the glass walls at the start, and sends each ball through its own
 * shuffle of them.
 */
#include "rewards/capsule/BallsMoving.h"

#include "rewards/capsule/FollowSegments.h"

namespace simmer {
namespace {

// From the middle of the glass to its walls.
constexpr int kReachX = 200;
constexpr int kReachY = 90;
constexpr float kShuffleSeconds = 2;

float Within(int reach) { return static_cast<float>(LooksChance().Range(-reach, reach)); }

}  // namespace

SIMMER_COMPONENT(BallsMoving);

void BallsMoving::Start() {
  for (const auto& ball : balls) starPoss.push_back(ball->LocalPosition());
  const Vec2 centre = mid->LocalPosition();
  // Each step adds a point on all four walls, so three steps give twelve.
  for (int step = 0; step < steps; ++step) {
    for (const float side : {-1.f, 1.f}) {
      path.push_back(centre + Vec2{side * kReachX, Within(kReachY)});
      path.push_back(centre + Vec2{Within(kReachX), side * kReachY});
    }
  }
}

void BallsMoving::Moving() {
  if (path.empty()) return;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    std::vector<Vec2> route = path;
    LooksChance().Shuffle(route);
    // The last wall point gives way to the ball's own place, so with twelve points it visits
    // eleven and then goes home.
    route.back() = starPoss[i];
    FollowSegments(*balls[i], std::move(route), kShuffleSeconds).Eased(Ease::OutSine);
  }
}

}  // namespace simmer
