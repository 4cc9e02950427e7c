/*
 * Converts between UTF-8 and code points one at a time; the whole-text functions are loops over
 * TakeCodePoint and AppendUtf8. Malformed input never fails but turns into replacement characters,
 * and every step takes at least one byte, so the loops end.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace simmer {
namespace {

/// The smallest code point that needs a sequence of each length.
constexpr std::array<char32_t, 5> kSmallestCode{0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xE2 is 11100010, so 3, and the mask 0x7F >> 3
  // keeps its low bits, 2.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, as it may begin the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms, such as C0 80 for 0, as well as surrogates.
  return code >= kSmallestCode[length] && IsScalarValue(code) ? code : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t code) {
  if (!IsScalarValue(code)) code = kReplacementCharacter;
  int length = 4;
  while (code < kSmallestCode[length]) --length;
  // The cast to char keeps the low byte: for U+20AC, length 3, 0xF00 >> 3 is 0x1E0, and with
  // 0x20AC >> 12 = 2 the lead byte is 0xE2.
  const int marker = length == 1 ? 0 : 0xF00 >> length;
  text += static_cast<char>(marker | code >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) AppendUtf8(text, code);
  return text;
}

int Utf8Length(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

// Measured by what is left after `count` steps, so malformed bytes are kept as they were.
std::string_view Utf8Prefix(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace simmer
