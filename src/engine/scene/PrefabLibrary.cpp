/*
 * Expands blueprints, keeps them, and builds node trees from them in separate passes. Furnish
 * walks the elements, adding nodes and components and recording each element in a batch; Assemble
 * then binds that batch, so a component's Bind can already find the whole tree. The root is marked
 * inactive throughout, and waking is left to the callers: Instantiate, Clone and Populate do it,
 * Check does not. Nodes point back into their blueprint, which therefore has to stay where it is.
 */
#include "engine/scene/PrefabLibrary.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Stage.h"

namespace simmer {

PrefabLibrary& Prefabs() { return App::Current().Get<PrefabLibrary>(); }

PrefabLibrary::PrefabLibrary() {
  for (const ComponentType* type = ComponentType::First(); type; type = type->next) {
    typesByName_[TypeName(type->type)] = type;
    if (!type->tag.empty()) typesByTag_[type->tag] = type;
  }
}

const Blueprint& PrefabLibrary::Expanded(std::string_view folder, std::string_view name) {
  const std::string path = fmt::format("{}/{}.xml", folder, name);
  if (const auto found = expanded_.find(path); found != expanded_.end()) return found->second;
  // The right side is evaluated first, so an expansion that throws leaves no empty entry behind.
  // Map entries do not move, which keeps earlier references good.
  return expanded_[path] = expander_.ExpandFile(path);
}

bool PrefabLibrary::HasPrefab(std::string_view path) const {
  return Content().Locate(fmt::format("prefabs/{}.xml", path)).has_value();
}

const Blueprint& PrefabLibrary::Define(std::string_view xml) {
  // A deque that grows at its end leaves the references to its elements valid.
  return defined_.emplace_back(expander_.Expand(Blueprint::Parse(xml, "inline")));
}

Node& PrefabLibrary::Instantiate(const Blueprint& blueprint, Node& parent) {
  Node& node = BuildAsleep(blueprint, parent);
  node.RefreshActive();
  return node;
}

Node& PrefabLibrary::Clone(const Blueprint& blueprint, Node& parent) {
  Node& node = BuildAsleep(blueprint, parent);
  // Overrules the "active" attribute that Furnish stored, and must do so before RefreshActive acts
  // on the flag.
  node.activeSelf_ = true;
  node.TellParentLayout();
  node.RefreshActive();
  return node;
}

void PrefabLibrary::Populate(Node& root, const Blueprint& scene) {
  root.active_ = false;
  Assemble(scene, root);
  root.active_ = true;
  // A copy of the list, since Keep moves nodes out of the root while the loop below runs.
  const std::vector<Node*> tops = root.Children();
  std::vector<Component*> waking;
  // Marks the whole scene and gathers its components first. Kept nodes then move to their final
  // parent before the last loop enables anything.
  for (Node* top : tops) top->MarkActive(waking);
  for (Node* top : tops) {
    if (top->blueprint_->Value("keep") == "true") Scenes().Keep(*top);
  }
  // Hands the flag its own value: the call is made for what SetEnabled does besides, now that all
  // nodes are marked.
  for (Component* component : waking) component->SetEnabled(component->IsEnabled());
}

void PrefabLibrary::Check(const Blueprint& blueprint) {
  Node holder("Check");
  BuildAsleep(blueprint, holder);
}

Node& PrefabLibrary::BuildAsleep(const Blueprint& blueprint, Node& parent) {
  Node& node = parent.AddChild(blueprint.tag);
  node.active_ = false;
  try {
    Assemble(blueprint, node);
  } catch (...) {
    // Takes the half-built tree off the parent before the error goes on to the caller.
    node.Detach();
    throw;
  }
  return node;
}

void PrefabLibrary::Assemble(const Blueprint& blueprint, Node& root) {
  Batch batch;
  Furnish(blueprint, root, batch);
  for (Built& built : batch) {
    Binder binder(built.attributes, *built.node, root);
    const bool enabled = built.attributes.ReadOr("enabled", true);
    for (Component* component : built.components) {
      component->Bind(binder);
      // "enabled" covers all components of the element, and each is bound before it is switched
      // off.
      if (!enabled) component->SetEnabled(false);
    }
    // Must follow the binding of the element's last component, as that one may still read an
    // attribute.
    built.attributes.RefuseUnread();
  }
  Scenes().FlushLayout();
}

void PrefabLibrary::Furnish(const Blueprint& element, Node& node, Batch& batch) {
  Built& built = batch.emplace_back(Attributes(element), &node);
  node.blueprint_ = &element;
  node.activeSelf_ = built.attributes.ReadOr("active", true);
  if (const ComponentType* type = TypeOfTag(element.tag)) {
    built.components.push_back(&node.Attach(type->create()));
  } else if (element.tag != "node" && element.tag != "scene") {
    element.Fail("unknown element");
  }
  ApplyNodeAttributes(built.attributes, node);
  AddComponents(built.attributes.ReadOr<std::string>("component", {}), built);
  for (const Blueprint& child : element.children) BuildChild(child, node, batch);
}

void PrefabLibrary::BuildChild(const Blueprint& element, Node& parent, Batch& batch) {
  const ComponentType* type = TypeOfTag(element.tag);
  // Both this case and the next attach to the parent instead of making a node. They get a batch
  // entry of their own, so that fields and "enabled" come from this element and not from the
  // parent's.
  if (element.tag == "component") {
    Built& built = batch.emplace_back(Attributes(element), &parent);
    // Without a "type" the name is "?", so the lookup fails with "unknown component ?" instead of
    // quietly adding nothing.
    AddComponents(built.attributes.ReadOr<std::string>("type", "?"), built);
  } else if (type && type->use == ComponentType::Use::Attachment) {
    batch.emplace_back(Attributes(element), &parent).components.push_back(&parent.Attach(type->create()));
  } else {
    Furnish(element, parent.AddChild(element.tag), batch);
  }
}

void PrefabLibrary::AddComponents(std::string_view names, Built& built) const {
  for (const std::string_view name : Words(names)) {
    const auto type = typesByName_.find(name);
    if (type == typesByName_.end()) built.attributes.element.Fail(fmt::format("unknown component {}", name));
    built.components.push_back(&built.node->Attach(type->second->create()));
  }
}

const ComponentType* PrefabLibrary::TypeOfTag(std::string_view tag) const {
  const auto found = typesByTag_.find(tag);
  return found == typesByTag_.end() ? nullptr : found->second;
}

}  // namespace simmer
