#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Pulls in one side of rectangles that fill their parents.
class UIEdgeFix : public Component {
 public:
  /// Above 0.5 the left edge comes in, below it the right; by 100 pixels at either end.
  void FixEdge(float value) const;

  std::vector<Ref<Node>> roots;

  SIMMER_BIND(Component, roots)
};

}  // namespace simmer
