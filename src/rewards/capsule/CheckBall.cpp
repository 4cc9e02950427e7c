/*
 * Plays the roll of a drawn capsule: Moving dresses it for the prize and sends it along the track,
 * and Back then returns it to its start and shows the tray copy for a while.
 */
#include "rewards/capsule/CheckBall.h"

#include "rewards/capsule/FollowSegments.h"

namespace simmer {
namespace {

constexpr float kRollSeconds = 1;
constexpr float kRollDegrees = -720;
constexpr float kTraySeconds = 1.5f;

}  // namespace

SIMMER_COMPONENT(CheckBall);

void CheckBall::Start() {
  ball->SetActive(false);
  start_ = GetNode().LocalPosition();
}

void CheckBall::Moving(CapsulePrize type) {
  Node& capsule = GetNode();
  // The enum value picks the sprite, so Cash gives "Ball/4".
  const std::string sprite = "Ball/" + std::to_string(static_cast<int>(type));
  capsule.Get<Image>().SetSprite(sprite);
  ball->SetSprite(sprite);

  std::vector<Vec2> track;
  for (const auto& corner : paths) track.push_back(corner->LocalPosition());
  FollowSegments(capsule, std::move(track), kRollSeconds).Eased(Ease::Linear).OnComplete([this] { Back(); });
  // Starts each roll from the same angle; -720 degrees is two full turns, so it ends upright.
  capsule.SetRotation(0);
  tween::Rotate(capsule, kRollDegrees, kRollSeconds).Eased(Ease::Linear);
}

void CheckBall::Back() {
  GetNode().SetLocalPosition(start_);
  ball->SetActive(true);
  tween::Fade(ball->GetNode(), 1, kTraySeconds).OnComplete([stand = ball] { stand->SetActive(false); });
}

}  // namespace simmer
