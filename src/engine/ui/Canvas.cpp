/*
 * Keeps the canvas node sized in reference pixels and scaled and centred to fill its camera's
 * view. Fit runs on binding, on waking and at the end of each frame, so it writes only what has
 * changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Stage.h"

namespace simmer {

SIMMER_ELEMENT(Canvas, "canvas");

void Canvas::Bind(Binder& binder) {
  binder("camera", camera);
  binder("referenceResolution", referenceResolution);
  binder("matchWidthOrHeight", matchWidthOrHeight);
  GetNode().OpenPixelSpace();
  Fit();
}

void Canvas::Fit() {
  if (!camera) return;
  Node& node = GetNode();
  const Vec2 screen = ScreenSize();
  // For a reference of 1000x2000 on a 500x800 screen the ratios are 2 and 2.5: a match of 0 gives
  // 1000x1600, a match of 1 gives 1250x2000.
  const Vec2 size =
      screen * Lerp(referenceResolution.x / screen.x, referenceResolution.y / screen.y, matchWidthOrHeight);
  const float scale = 2 * camera->OrthographicSize() * kPixelsPerUnit / size.y;
  if (node.Scale().x != scale) node.SetScale(scale);
  if (const Vec2 centre = camera->GetNode().Position(); node.Position() != centre) node.SetPosition(centre);
  // Comes after scale and position, because the camera can move or zoom while the size stays the
  // same. Only a new size needs a new layout.
  if (node.Size() == size) return;
  node.SetSize(size);
  for (Component* component : node.GetAll<Component>()) Scenes().RequestLayout(*component);
}

}  // namespace simmer
