/*
 * Flies a missile by steering, speeding up and moving it once a frame, until its time runs out or
 * it touches a foreign collider. Steering comes before the move, so a turn takes effect in the
 * same frame.
 */
#include "board/dev/Missile3D.h"

#include "engine/AppServices.h"
#include "engine/scene/BoxCollider.h"

namespace simmer {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr float kSecondsAfterExploding = 3;

Vec3 PlaceOf(const Node& node) { return {node.Position().x, node.Position().y, node.depth.value_or(0)}; }

}  // namespace

SIMMER_COMPONENT(Missile3D);

void Missile3D::Start() {
  if (!sound.empty()) Audio().StartLoop(sound);
}

void Missile3D::OnDisable() {
  if (!sound.empty()) Audio().StopLoop(sound);
}

void Missile3D::Update() {
  lifeTime_ += DeltaTime();
  if (lifeTime_ > MaximumLifeTime || TouchesTrigger()) return Explode();

  if (Target) Steer();
  // The check precedes the addition, so the speed can pass the maximum by up to one frame's gain.
  if (CurrentVelocity < MaximumVelocity) CurrentVelocity += AcceleratedVeocity * DeltaTime();
  const Vec3 place = PlaceOf(GetNode()) + forward_ * (CurrentVelocity * DeltaTime());
  GetNode().SetPosition({place.x, place.y});
  GetNode().depth = place.z;
}

void Missile3D::Steer() {
  const Vec3 wanted =
      lifeTime_ < AccelerationPeriod ? kUp : (PlaceOf(*Target) - PlaceOf(GetNode())).Normalized();
  // At half speed the missile turns at half the rate, 60 degrees a second by default, and at a
  // standstill not at all.
  const float degreesASecond = MaximumRotationSpeed * CurrentVelocity / MaximumVelocity;
  forward_ = forward_.TurnedTowards(wanted, Radians(degreesASecond * DeltaTime()));
}

bool Missile3D::TouchesTrigger() const {
  for (const BoxCollider* own : GetNode().GetAll<BoxCollider>()) {
    for (const BoxCollider* other : BoxCollider::All()) {
      // Colliders on the missile's own node or below it do not count, or it would explode on
      // itself.
      if (!other->GetNode().IsWithin(GetNode()) && other->WorldBounds().Overlaps(own->WorldBounds()))
        return true;
    }
  }
  return false;
}

// Disabling the component ends Update, so an expired missile does not explode again in each frame
// of the wait before its node is destroyed.
void Missile3D::Explode() {
  for (BoxCollider* collider : GetNode().GetAll<BoxCollider>()) collider->SetEnabled(false);
  SetEnabled(false);
  After(kSecondsAfterExploding, [this] { GetNode().Destroy(); });
}

}  // namespace simmer
