#pragma once

#include "engine/ui/Canvas.h"

namespace simmer {

/// Makes its node's canvas match the screen along the axis that keeps the whole reference layout in view.
class FixCanvasTool : public Component {
 public:
  /// In canvas pixels from the bottom left; (-1, -1) for a point that the main camera does not show.
  static Vec2 WorldPosToUIPos(Vec2 world, const Canvas& canvas);

 private:
  void Awake() override;
};

namespace FixCanvasToolExtension {

/// Turns screen pixels into the canvas's.
float GetFixed(float value, const Canvas& canvas);

}  // namespace FixCanvasToolExtension

}  // namespace simmer
