#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// On a seat's mask: keeps the walking grid in step as the mask is switched on and off.
class MaskBake : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Rect> box_;
};

}  // namespace simmer
