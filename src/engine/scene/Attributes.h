#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Blueprint.h"

namespace simmer {

struct Sprite;

/// The words of a list, which content separates by blanks.
std::vector<std::string_view> Words(std::string_view text);

// How content spells values. Each returns false for a text that is no such value; add an overload beside a
// type to make it readable.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
bool ParseValue(std::string_view text, Insets& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, const Sprite*& value);

/// An enumeration without names of its own is written as its number.
template <class T>
  requires std::is_enum_v<T>
bool ParseValue(std::string_view text, T& value) {
  int number = 0;
  return ParseValue(text, number) && (value = static_cast<T>(number), true);
}

/// For an enumeration whose members content spells as `names`, in order from 0.
template <class T>
bool ParseChoice(std::string_view text, T& value, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, text);
  return found != names.end() && (value = static_cast<T>(found - names.begin()), true);
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
  return ParseValue(text, value.emplace());
}

template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : Words(text)) {
    if (!ParseValue(word, values.emplace_back())) return false;
  }
  return true;
}

/// Reads an element's attributes and remembers which were read, so that a misspelt one is noticed.
class Attributes {
 public:
  explicit Attributes(const Blueprint& element) : element(element), read_(element.attributes.size()) {}

  /// Leaves `value` alone and returns false when the attribute is absent.
  template <class T>
  bool Read(std::string_view name, T& value) {
    const std::string* text = Take(name);
    if (text && !ParseValue(*text, value)) FailValue(name);
    return text != nullptr;
  }

  template <class T>
  T ReadOr(std::string_view name, T fallback) {
    Read(name, fallback);
    return fallback;
  }

  const std::string* Take(std::string_view name);
  void RefuseUnread() const;

  const Blueprint& element;

 private:
  [[noreturn]] void FailValue(std::string_view name) const;

  std::vector<bool> read_;
};

}  // namespace simmer
