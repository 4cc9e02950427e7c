#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Lengths are in reference pixels. Only `size`, `lineSpacing` and `rich` change a layout.
struct TextStyle {
  float size = 28;
  Color color;
  /// Shades each line from `color` at its top.
  std::optional<Color> bottomColor;
  /// How far the outline reaches beyond the glyphs; about a tenth of the size suits the game.
  float outline = 0;
  Color outlineColor;
  /// How far below the text a copy in the outline's colour lies.
  float shadow = 0;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  float lineSpacing = 1.25f;
  bool rich = true;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text broken into lines.
struct TextLayout {
  struct Glyph {
    char32_t code = 0;
    /// From the start of the line.
    float x = 0;
    float size = 0;
    std::optional<Color> color;
  };

  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    /// How far below the top of the text.
    float baseline = 0;
  };

  /// Ideographs and digits both have their middle this many ems above the baseline.
  static constexpr float kMiddleHeight = 0.375f;

  Vec2 size;
  std::vector<Line> lines;
};

/// Lays a text out, given each character's advance in ems. A `wrapWidth` of 0 breaks only at line ends.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float wrapWidth,
                      const std::function<float(char32_t)>& advance);

}  // namespace simmer
