/*
 * Sends the agent to a point and watches for its arrival, both once a frame and whenever the agent
 * reports a path search. hasTarget_ marks a request still open, and clearing it makes sure that
 * the arrival is told once.
 */
#include "people/walking/CharacterControl.h"

namespace simmer {

SIMMER_COMPONENT(CharacterControl);

void CharacterControl::GoToPoint(const Node* targetTra, ReachedCallback reachedCallback) {
  if (!targetTra) {
    if (reachedCallback) reachedCallback();
    return;
  }
  ai->SetDestination(targetTra->Position());
  reachedCallback_ = std::move(reachedCallback);
  hasTarget_ = true;
}

void CharacterControl::GoToPoint(const Node& targetTra) { GoToPoint(&targetTra, nullptr); }

void CharacterControl::SetSpeed(float speed) {
  if (ai) ai->speed = speed;
}

void CharacterControl::RotatoScale(Node& trans, int direction) const {
  // The absolute value drops an earlier mirroring: -0.8 with direction 1 gives 0.8. Pass 1 or -1,
  // as a larger number would also stretch the holder.
  if (GetNode().ChildCount() > 0) trans.SetScale({std::abs(trans.Scale().x) * direction, trans.Scale().y});
}

void CharacterControl::OnEnable() {
  ai = GetNode().TryGet<NavAgent>();
  if (ai) searchNotice_ = ai->onSearchPath.Subscribe(*this, [this] { CheckArrival(); });
}

void CharacterControl::OnDisable() {
  searchNotice_.Stop();
  // A walk cut short here does not report an arrival.
  hasTarget_ = false;
}

void CharacterControl::CheckArrival() {
  isWalk = ai && !ai->ReachedEndOfPath();
  if (isWalk || !std::exchange(hasTarget_, false)) return;
  // The callback is moved out first, because it may call GoToPoint itself and store the next one.
  if (const ReachedCallback reached = std::exchange(reachedCallback_, nullptr)) reached();
}

}  // namespace simmer
