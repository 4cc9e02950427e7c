#pragma once

#include "engine/scene/Component.h"

namespace simmer {

class DrawList;

/// Where and how a graphic appears to one camera.
struct DrawContext {
  DrawList& list;
  /// From the node's own pixel space.
  Affine toScreen;
  Affine worldToScreen;
  /// The graphic's colour, faded by the canvas groups above it.
  Color color;
};

/// A component that draws. Its node is measured in pixels.
class Graphic : public Component {
 public:
  virtual void Draw(const DrawContext& context) = 0;
  /// Whether drawing it would paint every pixel of the screen area opaquely, so that nothing drawn there
  /// before could show.
  virtual bool Hides(const Affine& /*worldToScreen*/, Rect /*screen*/) const { return false; }

  Color color;

  SIMMER_BIND(Component, color)
};

}  // namespace simmer
