#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simmer {

/// One element of an XML content file, with the place it was written.
struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// Reads a content file; a malformed one is an engine error with its line.
  static Blueprint Load(std::string_view path);
  static Blueprint Parse(std::string_view xml, std::string_view path);

  const std::string* Find(std::string_view name) const;
  /// The attribute's value, or the empty text.
  std::string_view Value(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  void Remove(std::string_view name);
  /// Throws an EngineError that starts with this element's file and line.
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;
  std::string where;
};

}  // namespace simmer
