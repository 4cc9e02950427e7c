#pragma once

#include <deque>
#include <map>

#include "engine/scene/BlueprintExpander.h"
#include "engine/scene/Component.h"

namespace simmer {

/// Turns prefabs and scenes into nodes. A tree is built whole, then bound, and only then woken.
class PrefabLibrary {
 public:
  PrefabLibrary();

  /// The expanded prefab or scene, read on first use.
  const Blueprint& Prefab(std::string_view path) { return Expanded("prefabs", path); }
  const Blueprint& Scene(std::string_view name) { return Expanded("scenes", name); }
  bool HasPrefab(std::string_view path) const;
  /// A prefab given as text, for tests.
  const Blueprint& Define(std::string_view xml);

  Node& Instantiate(const Blueprint& blueprint, Node& parent);
  /// As Instantiate, but switched on whatever the blueprint says.
  Node& Clone(const Blueprint& blueprint, Node& parent);
  /// Builds a scene's nodes under its empty root.
  void Populate(Node& root, const Blueprint& scene);
  /// Builds and binds without waking anything, to find the faults of a prefab or scene.
  void Check(const Blueprint& blueprint);

 private:
  /// One element, with the components that take their fields from it.
  struct Built {
    Attributes attributes;
    Node* node;
    std::vector<Component*> components;
  };
  using Batch = std::deque<Built>;

  const Blueprint& Expanded(std::string_view folder, std::string_view name);
  Node& BuildAsleep(const Blueprint& blueprint, Node& parent);
  void Assemble(const Blueprint& blueprint, Node& root);
  void Furnish(const Blueprint& element, Node& node, Batch& batch);
  void BuildChild(const Blueprint& element, Node& parent, Batch& batch);
  void AddComponents(std::string_view names, Built& built) const;
  const ComponentType* TypeOfTag(std::string_view tag) const;

  BlueprintExpander expander_;
  std::map<std::string, Blueprint, std::less<>> expanded_;
  std::deque<Blueprint> defined_;
  std::map<std::string, const ComponentType*, std::less<>> typesByName_;
  std::map<std::string_view, const ComponentType*> typesByTag_;
};

PrefabLibrary& Prefabs();

}  // namespace simmer
