/*
 * Shortens long numbers with a letter for every three digits removed, and recognises blank
 * strings. GetDoubleStr divides and keeps the decimals, while GetStringStr cuts characters and so
 * never needs the number to fit a numeric type.
 */
#include "foundation/text/StringExtension.h"

#include "engine/data/Numbers.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

constexpr std::string_view kUnitLetters = "KMABCDEFGHIJLNOPQRSTUVWXYZ";
constexpr int kDigitsPerUnit = 3;
constexpr std::string_view kControls = "\n\f\r\t\v";
constexpr std::string_view kControlNames = "nfrtv";

/// How many whole units of three digits can go while one digit stays.
int UnitsIn(std::string_view number) {
  const std::string_view whole = number.substr(0, number.find('.'));
  // The sign is not a digit: "-1234567.8" has seven, and (7 - 1) / 3 gives 2 units. An empty
  // string gives 0, as -1 / 3 truncates to zero.
  const int digits = static_cast<int>(whole.size()) - whole.starts_with('-');
  return std::min<int>((digits - 1) / kDigitsPerUnit, kUnitLetters.size());
}

}  // namespace

std::string StringExtension::GetDoubleStr(double value) {
  const std::string plain = Shortest(value);
  const int units = UnitsIn(plain);
  if (units == 0) return plain;
  const int power = units * kDigitsPerUnit;
  // 1234567 has two units, so it becomes 1.234567 followed by the second letter, "M".
  const std::string text = Shortest(value / std::pow(10.0, power)) + kUnitLetters[units - 1];
  IDebug::Log(fmt::format("{}/{}->{}", power, plain, text));
  return text;
}

std::string StringExtension::GetStringStr(std::string_view digits) {
  const int units = UnitsIn(digits);
  if (units == 0) return std::string(digits);
  digits = digits.substr(0, digits.find('.'));
  // Drops digits without rounding: "1999999" loses six and reads "1M".
  digits.remove_suffix(units * kDigitsPerUnit);
  return std::string(digits) + kUnitLetters[units - 1];
}

bool StringExtension::IsNullStr(const std::optional<std::string>& text) {
  // A single control character counts as blank too; two of them do not.
  return IsNullOrEmpty(text) || (text->size() == 1 && kControls.find(*text) != kControls.npos);
}

bool StringExtension::IsEffectStr(const std::optional<std::string>& text) {
  CheckNullStr(text);
  return IsNullStr(text);
}

void StringExtension::CheckNullStr(const std::optional<std::string>& text) {
  if (!IsNullStr(text)) return;
  // The two tables run in parallel: a tab is at index 3 in both, so it is logged as "t".
  IDebug::Log(IsNullOrEmpty(text) ? "null" : kControlNames.substr(kControls.find(*text), 1));
}

std::string StringExtension::GetStringBuilder(int capacity) {
  std::string builder;
  // A negative capacity would turn into a huge unsigned size and make reserve throw.
  builder.reserve(std::max(capacity, 0));
  return builder;
}

}  // namespace simmer
