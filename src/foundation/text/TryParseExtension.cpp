/*
 * Turns text into numbers, with 0 or false as the fallback, and rounds floats by printing them
 * with a fixed number of decimals and reading that text back. The ratio helpers divide first and
 * then pass the quotient through the same rounding. Max and Min compare by parsed integer but
 * return the chosen text unchanged.
 */
#include "foundation/text/TryParseExtension.h"

#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

constexpr int kRatioDecimals = 2;

}  // namespace

int TryParseExtension::TryParseInt(std::string_view text) { return ParseInt(text).value_or(0); }
bool TryParseExtension::TryParseBool(std::string_view text) { return ParseBool(text).value_or(false); }
double TryParseExtension::TryParseDouble(std::string_view text) { return ParseDouble(text).value_or(0); }

float TryParseExtension::TryParseFloat(std::string_view text) {
  const auto value = ParseFloat(text);
  // Only a text that fails the plain parse is mended and read again; a second failure gives 0.
  return value ? *value : GetFloat(AutoCheckString(text));
}

std::string TryParseExtension::AutoCheckString(std::string_view text) {
  IDebug::Log("字符串错误,正在尝试纠正字符串...");
  std::string mended(text);
  if (std::erase(mended, '"') > 0) IDebug::Log("纠正成功,多余字符:\"");
  return mended;
}

float TryParseExtension::GetFloat(std::string_view text) { return ParseFloat(text).value_or(0); }
float TryParseExtension::GetFloat(float value, int keepN) { return GetFloat(Fixed(value, keepN)); }

float TryParseExtension::GetFloat(double md, int ratio) {
  return GetFloat(GetFloat(Shortest(md / ratio)), kRatioDecimals);
}

float TryParseExtension::GetRationValue(int mInt, int ratio) {
  // Both operands become floats before the division, so 1 and 3 give 0.33 and not the integer
  // quotient 0.
  return GetFloat(IntToFloat(mInt) / IntToFloat(ratio), kRatioDecimals);
}

std::string MathfExtension::Max(std::string_view first, std::string_view second) {
  // The second text is passed first because std::ranges::max returns its first argument on a tie.
  // Two texts that are no numbers both read as 0, so they tie as well.
  return std::string(std::ranges::max(second, first, {}, TryParseExtension::TryParseInt));
}

std::string MathfExtension::Min(std::string_view first, std::string_view second) {
  return std::string(std::ranges::min(second, first, {}, TryParseExtension::TryParseInt));
}

double MathfExtension::Value_F1(double value) { return TryParseExtension::TryParseDouble(Fixed(value, 1)); }

}  // namespace simmer
