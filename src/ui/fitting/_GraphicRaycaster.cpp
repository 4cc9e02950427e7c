/*
 * Hit-tests pointer targets in world space, through a camera that eventCamera looks up once and
 * then keeps.
 */
#include "ui/fitting/_GraphicRaycaster.h"

#include "engine/ui/Canvas.h"

namespace simmer {

SIMMER_COMPONENT(_GraphicRaycaster);

Camera* _GraphicRaycaster::eventCamera() {
  // While the canvas has no camera this stays null, and the next call looks again.
  if (!TargetCamera) TargetCamera = GetNode().Get<Canvas>().camera.Get();
  return TargetCamera;
}

std::vector<PointerTarget*> _GraphicRaycaster::Raycast(Vec2 screen) {
  const Camera* camera = eventCamera();
  // Without a camera nothing can be hit.
  if (!camera) return {};
  const Vec2 world = camera->ScreenToWorld(screen);
  std::vector<PointerTarget*> hits = GetNode().GetAll<PointerTarget>();
  std::erase_if(hits,
                [world](const PointerTarget* target) { return !target->IsLive() || !target->Covers(world); });
  return hits;
}

}  // namespace simmer
