#pragma once

#include <string>
#include <string_view>

namespace simmer {

/// Tolerant parsing, where a text that is no number reads as 0, and rounding by way of text.
struct TryParseExtension {
  static int TryParseInt(std::string_view text);
  static bool TryParseBool(std::string_view text);
  static bool TryParseIntToBool(std::string_view text) { return TryParseInt(text) != 0; }
  static double TryParseDouble(std::string_view text);
  /// Also reads a number that stands in double quotes.
  static float TryParseFloat(std::string_view text);
  /// Removes double quotes.
  static std::string AutoCheckString(std::string_view text);

  static float GetFloat(std::string_view text);
  /// Rounded to `keepN` decimals.
  static float GetFloat(float value, int keepN);

  // The quotient, rounded to two decimals.
  static float GetFloat(double md, int ratio);
  static float GetRationValue(int mInt, int ratio);
  static float ConvertFloat(double md, int ratio) { return GetFloat(md, ratio); }
  static float ConvertFloat(int mInt, int ratio) { return GetRationValue(mInt, ratio); }

  static float IntToFloat(int value) { return static_cast<float>(value); }
};

struct MathfExtension {
  // Compare the texts as integers; a tie gives the second.
  static std::string Max(std::string_view first, std::string_view second);
  static std::string Min(std::string_view first, std::string_view second);
  /// Rounded to one decimal.
  static double Value_F1(double value);
};

}  // namespace simmer
