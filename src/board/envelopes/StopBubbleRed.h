#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A breathing bubble on a button, which offers a red envelope whenever it is tapped.
class StopBubbleRed : public Component {
 public:
  /// Its place in a row of bubbles, which breathe one after another.
  int Index = 0;

  SIMMER_BIND(Component, Index)

 private:
  void Start() override;
  void Breathe();
};

}  // namespace simmer
