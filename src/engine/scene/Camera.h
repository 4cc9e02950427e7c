#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// An orthographic view, centred on its node, of the nodes on its render layers.
class Camera : public Component {
 public:
  /// The live cameras, back to front.
  static std::vector<Camera*> All();
  /// The rearmost live camera tagged "MainCamera", or null.
  static Camera* Main();

  /// Half the visible height, in world units. Until it is set, the camera keeps the reference width in view.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  bool Sees(int layer) const;

  /// Screen points are pixels from the bottom left.
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen() * world; }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }
  /// From (0, 0) at the bottom left of the view to (1, 1) at its top right.
  Vec2 WorldToViewport(Vec2 world) const;

  void Bind(Binder& binder) override;

  /// Cameras draw in rising priority.
  int priority = 0;
  std::vector<int> layers{0};

 private:
  void Awake() override;

  std::optional<float> orthographicSize_;
};

}  // namespace simmer
