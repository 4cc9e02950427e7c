#pragma once

#include <map>

#include "engine/scene/Blueprint.h"

namespace simmer {

/// Resolves styles, includes, parameters and conditions, leaving plain elements.
///
/// A style and an included prefab are both templates: they lend an element their attributes and children, and
/// their `<param>`s take the element's attributes of those names and hand them to their children as `$name`.
class BlueprintExpander {
 public:
  BlueprintExpander();

  Blueprint ExpandFile(const std::string& path) { return Expand(File(path)); }
  Blueprint Expand(const Blueprint& root);

 private:
  using Arguments = std::map<std::string, std::string, std::less<>>;

  /// What the children of a template see: its arguments, and the children that go into its `<slot/>`.
  struct Scope {
    Arguments arguments;
    std::vector<Blueprint>* slot = nullptr;
    int nesting = 0;
  };

  const Blueprint& File(const std::string& path);
  void ExpandChildren(const Blueprint& parent, const Scope& scope, std::vector<Blueprint>& out);
  Blueprint ExpandElement(const Blueprint& element, const Scope& scope);
  void CollectTemplates(const Blueprint& element, std::vector<const Blueprint*>& templates, int nesting);
  static Blueprint Substituted(const Blueprint& element, const Scope& scope);
  static bool TakeCondition(Blueprint& element);

  std::map<std::string, Blueprint> files_;
  std::map<std::string, const Blueprint*, std::less<>> styles_;
};

}  // namespace simmer
