#pragma once

#include "engine/scene/Camera.h"

namespace simmer::CamerPosTransfrom {

/// Moves the node to what the main camera, if there is one, shows at that screen point.
inline void ScreenPointToWorldPointInRectangle(Vec2 screen, Node& rectangle) {
  if (const Camera* camera = Camera::Main()) rectangle.SetPosition(camera->ScreenToWorld(screen));
}

}  // namespace simmer::CamerPosTransfrom
