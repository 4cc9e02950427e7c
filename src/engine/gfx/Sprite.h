#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace simmer {

class TexturePage;

/// A picture on an atlas page.
struct Sprite {
  std::string name;
  /// In reference pixels.
  Vec2 size;
  /// From 0 to 1, y up.
  Vec2 pivot{0.5f, 0.5f};
  /// The borders that do not stretch, in reference pixels.
  Insets slice;
  /// The texture coordinates of the bottom left (`min`) and top right (`max`) corners.
  Rect uv{{0, 1}, {1, 0}};
  std::shared_ptr<TexturePage> page;
  /// Pixels of the page, as it is baked, to a reference pixel.
  float density = 1;

  bool IsSliced() const { return slice != Insets{}; }
  /// What the sprite covers at its own size, with its pivot at the origin.
  Rect Bounds() const { return {-(size * pivot), size - size * pivot}; }
};

}  // namespace simmer
