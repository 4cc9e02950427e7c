#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"

namespace simmer {

/// Finds the controls of its node's canvas under a screen point, always through the same camera.
class _GraphicRaycaster : public Component {
 public:
  /// `TargetCamera`, which becomes the canvas's camera when it is unset.
  Camera* eventCamera();
  /// In tree order.
  std::vector<PointerTarget*> Raycast(Vec2 screen);

  OptionalRef<Camera> TargetCamera;

  SIMMER_BIND(Component, TargetCamera)
};

}  // namespace simmer
