#pragma once

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace simmer {

/// Fills a component's fields from the element that carries it.
///
/// A reference takes the node named like the field (or at the path that an attribute of that name gives; "."
/// is the component's own node), looked for below the component first and then in the rest of its prefab or
/// scene. A list of references takes that node's children, or every such component below it, or the nodes
/// that the attribute lists. Any other field is read from its attribute and keeps its default without one.
class Binder {
 public:
  Binder(Attributes& attributes, Node& node, Node& root) : attributes(attributes), node_(node), root_(root) {}

  template <class T>
  void operator()(std::string_view field, T& value) {
    attributes.Read(field, value);
  }

  template <class T>
  void operator()(std::string_view field, Ref<T>& ref) {
    ref = As<T>(field, Require(field, PathOf(field)));
  }

  template <class T>
  void operator()(std::string_view field, OptionalRef<T>& ref) {
    if (Node* node = Locate(PathOf(field))) ref = As<T>(field, *node);
  }

  template <class T>
  void operator()(std::string_view field, std::vector<Ref<T>>& refs) {
    if (const std::string* paths = attributes.Take(field)) {
      for (const std::string_view path : Words(*paths)) refs.push_back(As<T>(field, Require(field, path)));
    } else if constexpr (std::same_as<T, Node>) {
      for (Node* child : Require(field, field).Children()) refs.push_back(child);
    } else {
      for (T* component : Require(field, field).template GetAll<T>()) refs.push_back(component);
    }
  }

  Attributes& attributes;

 private:
  template <class T>
  T* As(std::string_view field, Node& node) const {
    if constexpr (std::same_as<T, Node>) {
      return &node;
    } else if constexpr (std::same_as<T, CanvasGroup>) {
      return &node.Group();
    } else {
      T* component = node.TryGet<T>();
      if (!component) FailType(field, typeid(T));
      return component;
    }
  }

  std::string_view PathOf(std::string_view field);
  Node* Locate(std::string_view path) const;
  Node& Require(std::string_view field, std::string_view path) const;
  [[noreturn]] void FailType(std::string_view field, const std::type_info& type) const;

  Node& node_;
  Node& root_;
};

}  // namespace simmer
