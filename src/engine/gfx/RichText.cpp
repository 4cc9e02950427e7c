/*
 * Turns marked-up text into a flat list of characters, each with the size and color in force where
 * it stands. ParseRichText walks the text once: LeadingTag cuts out a possible tag, and two
 * OpenTags stacks, one for sizes and one for colors, try to take it. What neither takes goes
 * through as plain characters, so bad markup stays visible.
 */
#include "engine/gfx/RichText.h"

#include <charconv>

#include "engine/core/Utf8.h"

namespace simmer {
namespace {

constexpr size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"gray", 0x808080},  {"green", 0x008000},   {"grey", 0x808080},   {"lime", 0x00FF00},
    {"red", 0xFF0000},   {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};

std::optional<std::uint32_t> ParseWhole(std::string_view text, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  // The number must fill the whole text: "12px" stops at the "p" and is refused.
  return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view text) {
  const auto size = ParseWhole(text, 10);
  return size && *size > 0 && *size <= kLargestSize ? std::optional<float>(*size) : std::nullopt;
}

/// The values of the open tags of one kind, innermost last.
template <class Value>
class OpenTags {
 public:
  using Parser = std::optional<Value> (*)(std::string_view);
  OpenTags(std::string_view name, Parser parse) : name_(name), parse_(parse) {}

  /// Takes what stands between the angle brackets; false when it is not a sound tag of this kind.
  bool Apply(std::string_view tag) {
    // A closing tag counts only while one of its kind is open. Each kind has its own stack, so in
    // "<size=20><color=red></size>" the color stays open.
    if (tag.starts_with('/') && tag.substr(1) == name_ && !values_.empty()) {
      values_.pop_back();
      return true;
    }
    if (!tag.starts_with(name_) || !tag.substr(name_.size()).starts_with('=')) return false;
    const auto value = parse_(tag.substr(name_.size() + 1));
    if (value) values_.push_back(*value);
    return value.has_value();
  }

  std::optional<Value> Current() const {
    return values_.empty() ? std::nullopt : std::optional(values_.back());
  }

 private:
  std::string_view name_;
  Parser parse_;
  std::vector<Value> values_;
};

/// What stands between the angle brackets at the start of the text, in lower case.
std::optional<std::string> LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // The '>' must be among the first 24 bytes, '<' included, which also bounds the search at each
  // stray '<'.
  const size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string tag(text.substr(1, end - 1));
  for (char& letter : tag) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return tag;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    // Names match in lower case only; tags arrive here already lowered by LeadingTag.
    if (name == text) return Color::Hex(rgb);
  }
  const auto value = text.starts_with('#') ? ParseWhole(text.substr(1), 16) : std::nullopt;
  if (!value) return std::nullopt;
  // The digits are counted because the value alone loses leading zeros: "#00f" and "#0000ff" both
  // parse to 255.
  switch (text.size() - 1) {
    // One digit to a channel, from 0 to 15: "#f80" gives 15, 8 and 0, so 1, 0.53 and 0.
    case 3: return Color{(*value >> 8) / 15.f, (*value >> 4 & 15) / 15.f, (*value & 15) / 15.f};
    case 6: return Color::Hex(*value);
    // The last two digits are the alpha: "#ff000080" gives 0xff0000 and 128 / 255, about half.
    case 8: return Color::Hex(*value >> 8, (*value & 255) / 255.f);
    default: return std::nullopt;
  }
}

std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags) {
  OpenTags<float> sizes("size", ParseSize);
  OpenTags<Color> colors("color", ParseTagColor);
  std::vector<RichCharacter> characters;
  while (!text.empty()) {
    const auto tag = readTags ? LeadingTag(text) : std::nullopt;
    if (tag && (sizes.Apply(*tag) || colors.Apply(*tag))) {
      // The two extra bytes are the angle brackets; lowering the case has not changed the tag's
      // length.
      text.remove_prefix(tag->size() + 2);
      continue;
    }
    // Dropping the '\r' of a pair leaves its '\n' to be read, so the pair makes one line end. A
    // lone '\r' is turned into '\n' below.
    if (text.starts_with("\r\n")) text.remove_prefix(1);
    const char32_t code = TakeCodePoint(text);
    characters.push_back({code == '\r' ? U'\n' : code, sizes.Current(), colors.Current()});
  }
  return characters;
}

std::string VisibleText(std::string_view rich) {
  std::string text;
  for (const RichCharacter& character : ParseRichText(rich)) AppendUtf8(text, character.code);
  return text;
}

}  // namespace simmer
