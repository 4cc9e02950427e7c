#pragma once

#include "engine/nav/NavAgent.h"

namespace simmer {

/// A character's walker: sends the agent on its node to a point and reports the arrival, once.
class CharacterControl : public Component {
 public:
  using ReachedCallback = Action;

  /// Replaces any earlier request. Without a point the callback runs at once and nothing else changes.
  void GoToPoint(const Node* targetTra, ReachedCallback reachedCallback);
  /// Walks there and tells nobody.
  void GoToPoint(const Node& targetTra);
  /// Whether a request has yet to report its arrival.
  bool HasTarget() const { return hasTarget_; }

  void SetSpeed(float speed);
  /// Mirrors a skeleton holder by the sign of `direction`.
  void RotatoScale(Node& trans, int direction) const;

  Ref<NavAgent> ai;
  bool isWalk = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { CheckArrival(); }
  void CheckArrival();

  ReachedCallback reachedCallback_;
  Job searchNotice_;
  bool hasTarget_ = false;
};

}  // namespace simmer
