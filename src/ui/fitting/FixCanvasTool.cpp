/*
 * Chooses the axis by which a canvas scales, and converts world points to canvas pixels. Awake
 * sets matchWidthOrHeight, and GetFixed reads it later, so conversions agree with the layout only
 * after Awake has run.
 */
#include "ui/fitting/FixCanvasTool.h"

#include "ui/fitting/Aspect.h"

namespace simmer {

SIMMER_COMPONENT(FixCanvasTool);

using FixCanvasToolExtension::GetFixed;

void FixCanvasTool::Awake() {
  Canvas& canvas = GetNode().Get<Canvas>();
  const Vec2 reference = canvas.referenceResolution;
  // A screen narrower than the reference matches by width, any other by height.
  canvas.matchWidthOrHeight = reference.x / reference.y > ScreenAspect() ? 0 : 1;
  canvas.Fit();
}

Vec2 FixCanvasTool::WorldPosToUIPos(Vec2 world, const Canvas& canvas) {
  constexpr Vec2 kOutside{-1, -1};
  const Camera* camera = Camera::Main();
  const Vec2 viewport = camera ? camera->WorldToViewport(world) : kOutside;
  // Also turns away the case without a camera, whose viewport is kOutside.
  if (!Rect{{0, 0}, {1, 1}}.Contains(viewport)) return kOutside;
  const Vec2 screen = viewport * ScreenSize();
  return {GetFixed(screen.x, canvas), GetFixed(screen.y, canvas)};
}

float FixCanvasToolExtension::GetFixed(float value, const Canvas& canvas) {
  const Vec2 reference = canvas.referenceResolution;
  // One factor serves both axes: matching a reference width of 1000 on a screen 500 wide, 250
  // becomes 500.
  return canvas.matchWidthOrHeight != 0 ? reference.y * value / ScreenSize().y
                                        : reference.x * value / ScreenSize().x;
}

}  // namespace simmer
