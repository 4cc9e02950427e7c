#pragma once

#include "engine/ui/Image.h"
#include "rewards/capsule/CapsulePrize.h"

namespace simmer {

/// The capsule that rolls down the machine's track. `ball` stands in for it once it lies in the tray.
class CheckBall : public Component {
 public:
  void Moving(CapsulePrize type);
  void Back();

  /// The corners of the track, in the same space as the capsule.
  std::vector<Ref<Node>> paths;
  Ref<Image> ball;
  SIMMER_BIND(Component, paths, ball)

 private:
  void Start() override;

  Vec2 start_;
};

}  // namespace simmer
