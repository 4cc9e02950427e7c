#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// Slides a knob to the side that a toggle stands on.
class Toggle_Point : public Component {
 public:
  void SetPoint(bool isOn, float moveTime);

  Ref<Toggle> TargetToggle;
  Ref<Node> mPoint;
  Vec2 OnPos, OffPos;
  float mMoveTime = 0.25f;
  SIMMER_BIND(Component, TargetToggle, mPoint, OnPos, OffPos, mMoveTime)

 private:
  void Start() override;
  void Update() override { SetPoint(TargetToggle->IsOn(), mMoveTime); }

  bool mPointState = true;
  Job slide_;
};

}  // namespace simmer
