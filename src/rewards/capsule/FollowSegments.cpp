/*
 * Turns a path into one tween over distance travelled, which PointAlong maps back to a position on
 * each update.
 */
#include "rewards/capsule/FollowSegments.h"

#include "engine/scene/Node.h"

namespace simmer {
namespace {

// For (0,0), (3,0), (3,4) and distance 5, the first leg uses up 3 and the rest gives (3,2). The
// strict comparison skips zero-length legs, so nothing is divided by zero.
Vec2 PointAlong(const std::vector<Vec2>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    if (distance < length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

}  // namespace

Tween FollowSegments(Node& node, std::vector<Vec2> points, float seconds) {
  points.insert(points.begin(), node.LocalPosition());
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return tween::Value(node, 0, length, seconds, [&node, points = std::move(points)](float distance) {
    node.SetLocalPosition(PointAlong(points, distance));
  });
}

}  // namespace simmer
