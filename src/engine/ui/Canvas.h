#pragma once

#include "engine/scene/Camera.h"

namespace simmer {

/// The root of an interface: a rectangle in pixels that exactly covers its camera's view.
class Canvas : public Component {
 public:
  /// Fits the canvas again now; otherwise it follows the screen and its camera at the end of each frame.
  void Fit();

  void Bind(Binder& binder) override;

  Ref<Camera> camera;
  Vec2 referenceResolution = kReferenceScreen;
  /// At 0 the canvas keeps the reference width, at 1 the reference height.
  float matchWidthOrHeight = 0;

 private:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace simmer
