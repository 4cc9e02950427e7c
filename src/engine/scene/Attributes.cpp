/*
 * Parses the text of attributes into typed values and keeps account of which attributes were asked
 * for. The list and vector parsers build on Words and the number parsers. A reader takes what it
 * knows through Take, then calls RefuseUnread, which fails on the first attribute left over.
 */
#include "engine/scene/Attributes.h"

#include <fmt/format.h>

#include <charconv>

namespace simmer {
namespace {

// The whole text must be used up, so "12px" fails instead of reading as 12.
template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Only the space character separates words, and runs of spaces yield no empty ones. The results
// are views into the text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start; (start = text.find_first_not_of(' ')) != text.npos;) {
    text.remove_prefix(start);
    text.remove_prefix(words.emplace_back(text.substr(0, text.find(' '))).size());
  }
  return words;
}

bool ParseValue(std::string_view text, bool& value) { return ParseChoice(text, value, {"false", "true"}); }
bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, double& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
  std::vector<float> n;
  // With a single number, front and back are the same element, so it fills both axes.
  if (!ParseValue(text, n) || n.empty() || n.size() > 2) return false;
  value = {n.front(), n.back()};
  return true;
}

bool ParseValue(std::string_view text, Insets& value) {
  std::vector<float> n;
  // Lets one, two or four numbers through: 4 % 3 is 1, and 4 % 5 is 4. The empty check comes first
  // to avoid a modulo by zero.
  if (!ParseValue(text, n) || n.empty() || 4 % n.size() != 0) return false;
  // The numbers repeat in a cycle: "10 20" becomes 10, 20, 10, 20.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  std::uint32_t digits = 0;
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || !ParseNumber(text.substr(1), digits, 16))
    return false;
  // The last two digits are the alpha: "#FF000080" splits into FF0000 and 128 / 255, about 0.5.
  value = hasAlpha ? Color::Hex(digits >> 8, (digits & 255) / 255.f) : Color::Hex(digits);
  return true;
}

// The flags in read_ match the element's attributes by position, so that list must not change
// while this reader is in use.
const std::string* Attributes::Take(std::string_view name) {
  for (size_t i = 0; i < read_.size(); ++i) {
    if (element.attributes[i].name != name) continue;
    read_[i] = true;
    return &element.attributes[i].value;
  }
  return nullptr;
}

void Attributes::RefuseUnread() const {
  for (size_t i = 0; i < read_.size(); ++i) {
    if (!read_[i]) element.Fail(fmt::format("unknown attribute {}", element.attributes[i].name));
  }
}

void Attributes::FailValue(std::string_view name) const {
  element.Fail(fmt::format("{}=\"{}\" is not valid, or names something missing", name, element.Value(name)));
}

}  // namespace simmer
