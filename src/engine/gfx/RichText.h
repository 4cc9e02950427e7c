#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// A character with what the tags around it ask for.
struct RichCharacter {
  char32_t code = 0;
  std::optional<float> size;
  std::optional<Color> color;
};

/// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name such as "red".
std::optional<Color> ParseTagColor(std::string_view text);

/// Splits a text into characters, with every kind of line end as '\n'. With `readTags`, nested <color=...>
/// and <size=...> tags take effect; a malformed or unopened one stays as text.
std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags = true);

/// What the player reads: the text without its tags.
std::string VisibleText(std::string_view rich);

}  // namespace simmer
