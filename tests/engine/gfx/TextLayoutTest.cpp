/*
 * Checks line breaking and block size by laying out short marked-up texts and comparing the
 * resulting lines as UTF-8. LayOut supplies its own glyph widths, so the expected numbers depend
 * on no font, and Lines turns each line's glyph codes back into text.
 */
#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/gfx/TextLayout.h"

namespace simmer {
namespace {

/// Ideographs are 10 wide, Latin letters 5.
TextLayout LayOut(std::string_view text, float width) {
  return LayOutText(text, {.size = 10, .lineSpacing = 1.5f}, width,
                    [](char32_t c) { return c < 0x80 ? 0.5f : 1.f; });
}

std::vector<std::string> Lines(std::string_view text, float width) {
  std::vector<std::string> lines;
  for (const auto& line : LayOut(text, width).lines) {
    lines.emplace_back();
    for (const auto& glyph : line.glyphs) AppendUtf8(lines.back(), glyph.code);
  }
  return lines;
}

// Width 0 breaks only at line ends in the text. At 30, 0.35元 just fits: four glyphs of 5 and one
// of 10.
TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  const struct {
    std::string_view text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"一二三四五", 30, {"一二三", "四五"}}, {"一二三四五", 0, {"一二三四五"}},
      {"一二三，四", 30, {"一二", "三，四"}}, {"一二（三）", 30, {"一二", "（三）"}},
      {"一二0.35元", 30, {"一二", "0.35元"}}, {"ab cde fg", 30, {"ab cde", "fg"}},
      {"12345678", 30, {"123456", "78"}},     {"一二", 1, {"一", "二"}},
      {"一\r\n\n二", 0, {"一", "", "二"}},    {"一<size=20>二</size>三", 30, {"一二", "三"}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lines(text, width), lines) << text;
}

TEST(TextLayout, ALineIsAsTallAsItsLargestCharacter) {
  // The height is 20 * 1.5 + 10 * 1.5 = 45, and the wider line measures 10 + 20.
  EXPECT_EQ(LayOut("一<size=20>二</size>\n三", 0).size, (Vec2{30, 45}));
}

}  // namespace
}  // namespace simmer
