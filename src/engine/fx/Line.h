#pragma once

#include "engine/scene/Graphic.h"

namespace simmer {

/// A ribbon through points of the world, along which its sprite repeats: `<line sprite="Fx/streak"/>`.
class Line : public Graphic {
 public:
  void Draw(const DrawContext& context) override;

  /// In the world.
  std::vector<Vec2> points;
  const Sprite* sprite = nullptr;
  /// In reference pixels; 0 takes the sprite's height.
  float thickness = 0;
  /// How many repeats into the sprite the line begins.
  float offset = 0;
  /// Repeats a second that the picture flows towards the last point.
  float scroll = 0;
  bool additive = false;

  SIMMER_BIND(Graphic, sprite, thickness, offset, scroll, additive)

 private:
  void Update() override { offset = std::fmod(offset - scroll * DeltaTime(), 1.f); }

  /// Draws the part of the ribbon from `start` to `end` repeats along it.
  void DrawStretch(const DrawContext& context, const Affine& repeatsToScreen, float start, float end) const;
};

}  // namespace simmer
