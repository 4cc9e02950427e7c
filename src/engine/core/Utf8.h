#pragma once

#include <string>
#include <string_view>

namespace simmer {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty. A stray byte reads as kReplacementCharacter.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t code);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codes);

/// The number of code points.
int Utf8Length(std::string_view text);
/// The first `count` code points, or all of them.
std::string_view Utf8Prefix(std::string_view text, int count);

}  // namespace simmer
