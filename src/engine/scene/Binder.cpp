/*
 * Resolves the node references of a component's fields, and fails with the field's name when a
 * node or component is missing.
 */
#include "engine/scene/Binder.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"

namespace simmer {

std::string_view Binder::PathOf(std::string_view field) {
  const std::string* path = attributes.Take(field);
  return path ? *path : field;
}

// Each step searches below the scope, then tries the scope's own name, and then climbs, so the
// closest match wins. The climb ends at the root, which must therefore be the node itself or one
// of its ancestors.
Node* Binder::Locate(std::string_view path) const {
  if (path == ".") return &node_;
  for (Node* scope = &node_;; scope = scope->Parent()) {
    if (Node* found = scope->Find(path)) return found;
    if (scope->name == path) return scope;
    if (scope == &root_) return nullptr;
  }
}

Node& Binder::Require(std::string_view field, std::string_view path) const {
  Node* node = Locate(path);
  if (!node) attributes.element.Fail(fmt::format("field {} is unbound: there is no node {}", field, path));
  return *node;
}

void Binder::FailType(std::string_view field, const std::type_info& type) const {
  attributes.element.Fail(fmt::format("the node for field {} has no {}", field, TypeName(type)));
}

}  // namespace simmer
