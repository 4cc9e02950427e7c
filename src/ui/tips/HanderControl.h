#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace simmer {

/// Fades a pointing hand in and out and makes it pulse.
class HanderControl {
 public:
  /// Hides the hand, and takes its present scale for its default.
  explicit HanderControl(Node& hand);

  void SetPos(Vec2 world) const { Hander->SetPosition(world); }
  void Show();
  void Hide();
  void ShowAni();
  void StopAni();

 private:
  void FadeTo(float alpha);

  Ref<Node> Hander;
  Vec2 mDefalutScale;
  Sequence seq;
  Job fade_;
};

}  // namespace simmer
