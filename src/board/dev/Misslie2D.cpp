/*
 * Moves a node along its own rotation, which snaps to the target's direction each frame, until the
 * lifetime sets IsExplode and Explode is called once.
 */
#include "board/dev/Misslie2D.h"

namespace simmer {

SIMMER_COMPONENT(Misslie2D);

// Restarts the clock and the flight, but keeps the speed and the place reached.
void Misslie2D::ReInit() {
  mRunTime_ = 0;
  IsExplode = false;
}

void Misslie2D::Update() {
  if (IsExplode) return;
  mRunTime_ += DeltaTime();
  IsExplode = mRunTime_ > LifeTime;
  if (IsExplode) return Explode();

  Node& node = GetNode();
  if (Target) {
    const Vec2 way = Target->Position() - node.Position();
    node.SetRotation(Degrees(std::atan2(way.y, way.x)));
  }
  // By default 500 is reached after about 5 of the 6 seconds.
  if (RuningSpeed < MaxSpeed) RuningSpeed += AddSpeed * DeltaTime();
  node.SetPosition(node.Position() + Direction(node.Rotation()) * (RuningSpeed * DeltaTime()));
}

}  // namespace simmer
