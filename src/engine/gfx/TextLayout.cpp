/*
 * Turns parsed text into lines of placed glyphs. The characters are split at newlines, and each
 * paragraph goes through the Typesetter, which takes as many as fit, cuts the spaces at the wrap
 * and adds a line, until none are left. The height of the lines so far places the next one, so
 * paragraphs must come from top to bottom, with Finish() last, as it moves the layout out.
 */
#include "engine/gfx/TextLayout.h"

#include <span>

#include "engine/gfx/RichText.h"

namespace simmer {
namespace {

// The space is here so that a line breaks after a run of spaces and not before it.
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）】》」』”’…～%,.;:!?)]} ";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘([{¥￥";
/// A text that is given its own measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;

// The comma is left out so that a line may break after it: "a,b" can part before the "b".
bool IsWordCharacter(char32_t code) { return code > ' ' && code < 0x7F && code != ','; }

bool MayBreakBetween(char32_t before, char32_t after) {
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
         !(IsWordCharacter(before) && IsWordCharacter(after));
}

class Typesetter {
 public:
  using Characters = std::span<const RichCharacter>;

  Typesetter(const TextStyle& style, float wrapWidth, const std::function<float(char32_t)>& advance)
      : style_(style), wrapWidth_(wrapWidth), advance_(advance) {}

  void AddParagraph(Characters rest) {
    // Runs at least once, so that an empty paragraph still gets a line of its own.
    do {
      const size_t count = wrapWidth_ > 0 ? CountFitting(rest) : rest.size();
      Characters line = rest.first(count);
      rest = rest.subspan(count);
      while (!rest.empty() && !line.empty() && line.back().code == ' ') line = line.first(line.size() - 1);
      AddLine(line);
    } while (!rest.empty());
  }

  TextLayout Finish() { return std::move(layout_); }

 private:
  float SizeOf(const RichCharacter& character) const { return character.size.value_or(style_.size); }
  float WidthOf(const RichCharacter& character) const { return advance_(character.code) * SizeOf(character); }

  /// Up to the last good break that fits; a run with no good break is cut where it overflows.
  size_t CountFitting(Characters text) const {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
      width += WidthOf(text[i]);
      // A space may overflow, as it is cut at the wrap. With 30 to a character and a width of 100,
      // "ab cd" overflows at "c", and the break after the space returns 3. The first character is
      // taken however wide it is, or AddParagraph() would never end.
      if (i > 0 && text[i].code != ' ' && width > wrapWidth_ + kWidthTolerance)
        return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
  }

  void AddLine(Characters text) {
    TextLayout::Line& line = layout_.lines.emplace_back();
    // An empty line has the style's size; others have that of their largest character, which may
    // be smaller.
    float size = text.empty() ? style_.size : 0;
    for (const RichCharacter& character : text) {
      line.glyphs.push_back({character.code, line.width, SizeOf(character), character.color});
      line.width += WidthOf(character);
      size = std::max(size, SizeOf(character));
    }
    const float height = size * style_.lineSpacing;
    // Puts the middle of the largest characters at half the line's height: size 28 with spacing
    // 1.25 is 35 high, with its baseline at 17.5 + 10.5 = 28.
    line.baseline = layout_.size.y + height / 2 + size * TextLayout::kMiddleHeight;
    layout_.size = {std::max(layout_.size.x, line.width), layout_.size.y + height};
  }

  const TextStyle& style_;
  float wrapWidth_;
  const std::function<float(char32_t)>& advance_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float wrapWidth,
                      const std::function<float(char32_t)>& advance) {
  const std::vector<RichCharacter> characters = ParseRichText(text, style.rich);
  Typesetter typesetter(style, wrapWidth, advance);
  for (auto start = characters.begin();;) {
    const auto end = std::ranges::find(start, characters.end(), U'\n', &RichCharacter::code);
    typesetter.AddParagraph({start, end});
    if (end == characters.end()) return typesetter.Finish();
    // After a newline at the very end this is the end itself, which adds one last empty line.
    start = end + 1;
  }
}

}  // namespace simmer
