#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Moves controls down on very tall screens, clear of the notch.
class UIFit : public Component {
 public:
  /// However often it is called, an object ends `moveDis` below where it first stood, or back there on a
  /// screen that is not tall. One that stretches over its parent's height keeps its bottom edge, so that what
  /// is anchored to the bottom stays clear of the home bar: only its top edge comes down. The component does
  /// it when it starts, and again whenever the screen changes size.
  static void MUIFit(float moveDis, std::span<const Ref<Node>> objects);

  std::vector<Ref<Node>> FitObjs;

  SIMMER_BIND(Component, FitObjs)

 private:
  void Start() override;
};

}  // namespace simmer
