#pragma once

#include "engine/scene/Node.h"

namespace simmer {

/// The place that a lifted node came from.
struct DefalutInfo {
  explicit DefalutInfo(Node& lifted);
  void Recover() const;

  Ref<Node> node;
  /// An empty node of the same size that keeps the place, so that a row does not close up meanwhile.
  Ref<Node> standIn;
  Vec2 pos;
  float rotation;
};

/// Lifts nodes out of their places, so that they are drawn above a mask, and puts them back exactly.
class TeampControl {
 public:
  /// Moves `temp` under `above`, where it is on screen. A node that is lifted twice keeps its first place.
  void AddTemp(Node& temp, Node& above);
  void RecoverAllTemp();
  /// Whether a lifted node would not show any more in its own place.
  bool HasLostPlace() const;

 private:
  std::vector<DefalutInfo> places_;
};

}  // namespace simmer
