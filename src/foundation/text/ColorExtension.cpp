/*
 * Converts colours to hex text and back. ToColor tries the names first, then widens a short hex
 * form and leaves the parsing to ParseValue.
 */
#include "foundation/text/ColorExtension.h"

#include "engine/data/Strings.h"
#include "engine/scene/Attributes.h"

namespace simmer {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be in lower case here, because ToColor lowers its input before comparing.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

// Clamping keeps each channel to two hex digits; 0.5 becomes 127.5, which rounds to 128, or "80".
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

/// Turns "#f80" into "#ff8800".
std::string LongForm(std::string_view text) {
  // Only "#" with up to four digits is widened, so "#f80c" becomes "#ff8800cc"; longer text passes
  // through unchanged.
  if (!text.starts_with('#') || text.size() > std::string_view("#RGBA").size()) return std::string(text);
  std::string doubled = "#";
  for (const char digit : text.substr(1)) doubled.append(2, digit);
  return doubled;
}

}  // namespace

std::string ToHtmlStringRGB(Color color) {
  return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

Color ToColor(std::string_view text) {
  const auto* named = std::ranges::find(kNamedColors, Lowercase(text), &NamedColor::name);
  if (named != std::end(kNamedColors)) return Color::Hex(named->rgb);
  Color color;
  // Returns a fresh value on failure rather than whatever the parser left in color.
  return ParseValue(LongForm(text), color) ? color : Color{0, 0, 0, 0};
}

}  // namespace simmer
