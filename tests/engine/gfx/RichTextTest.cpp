/*
 * Checks how ParseRichText splits tagged text into runs with an optional colour and size, and what
 * VisibleText leaves of malformed tags and bytes.
 */
#include <gtest/gtest.h>

#include "engine/gfx/RichText.h"

namespace simmer {
namespace {

TEST(RichText, TagsNestInEitherCase) {
  const auto text =
      ParseRichText("<Color=RED>a<SIZE=40><color=#0f0>b</color>c</size></COLOR>d<color=#0000ff00>e");
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[0].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[0].size, std::nullopt);
  EXPECT_EQ(text[1].color, Color::Hex(0x00FF00));
  EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[2].size, 40);
  EXPECT_EQ(text[3].color, std::nullopt);
  // Eight digits carry alpha last, here 0; the tag works without being closed.
  EXPECT_EQ(text[4].color, Color::Hex(0x0000FF, 0));
}

TEST(RichText, MalformedTagsStayAsText) {
  for (const char* text : {"1<2>0", "</color>", "<color=#12>", "<color=>", "<size=0>", "<size=99999999999>",
                           "<size=-3>", "<color=red", "<>", "<", "<sizes=3>", "火锅😀"}) {
    EXPECT_EQ(VisibleText(text), text);
  }
}

TEST(RichText, BrokenUtf8BecomesReplacementCharacters) {
  // One replacement for each broken sequence: an overlong pair, a surrogate's three bytes and a
  // character cut short.
  EXPECT_EQ(VisibleText("\xFFx\xC0\x80y\xED\xA0\x80z\xE7\x81"), "\uFFFDx\uFFFDy\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace simmer
