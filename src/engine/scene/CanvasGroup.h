#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Three separate switches that hold for a node and everything below it. `Node::Group()` gives a node's.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// Off, controls still catch a press but do not react.
  bool interactable = true;
  /// Off, presses go through to whatever lies behind.
  bool blocksRaycasts = true;

  SIMMER_BIND(Component, alpha, interactable, blocksRaycasts)
};

}  // namespace simmer
