#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Takes the pictures and colliders, which only help to place them, off marker points.
class AutoHidePoint : public Component {
 private:
  void Awake() override;
};

}  // namespace simmer
