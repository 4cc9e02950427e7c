#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace simmer {

struct StringExtension {
  /// One letter for every three digits: 12345 reads "12.345K".
  static std::string GetDoubleStr(double value);
  /// The same by cutting digits off: "12345" reads "12K".
  static std::string GetStringStr(std::string_view digits);

  static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  /// Absent, empty, or nothing but one control character.
  static bool IsNullStr(const std::optional<std::string>& text);
  /// IsNullStr, and logs which case it was.
  static bool IsEffectStr(const std::optional<std::string>& text);
  static void CheckNullStr(const std::optional<std::string>& text);

  static std::string GetStringBuilder(int capacity);
  static void AddString(std::string& builder, std::string_view text) { builder += text; }
  static void AddStringFormat(std::string& builder, std::string_view format, const auto& argument) {
    builder += fmt::format(fmt::runtime(format), argument);
  }
  static void UpdateString(std::string& builder, std::string_view text) { builder = text; }
  static void ResetString(std::string& builder) { builder.clear(); }
};

}  // namespace simmer
