#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace simmer {

/// "RRGGBB"
std::string ToHtmlStringRGB(Color color);
/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name; anything else is transparent black.
Color ToColor(std::string_view text);

}  // namespace simmer
