/*
 * Lends out copies of one prefab: Spawn moves a copy from free_ to spawned_, and Despawn moves it
 * back, switched off and under the pool's node.
 */
#include "engine/scene/NodePool.h"

#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

namespace simmer {

SIMMER_ELEMENT(NodePool, "pool");

void NodePool::Bind(Binder& binder) {
  binder("prefab", prefab);
  if (!Prefabs().HasPrefab(prefab)) binder.attributes.element.Fail("there is no prefab " + prefab);
}

NodePool& NodePool::Named(std::string_view name) { return Scenes().At(name).Get<NodePool>(); }

Node& NodePool::Spawn(Node* parent) {
  if (!parent) parent = &GetNode();
  // Copies destroyed while free leave null references, which must go before the front one is
  // dereferenced.
  std::erase(free_, nullptr);
  if (free_.empty()) free_.push_back(Instantiate(prefab, parent));
  Node& node = *free_.front();
  free_.pop_front();
  spawned_.push_back(node);
  node.SetParent(*parent, false);
  node.SetActive(true);
  return node;
}

void NodePool::Despawn(Node& node) {
  // Leaving here on a second call keeps a node from entering free_ twice and being lent to two
  // users.
  if (std::erase(spawned_, &node) == 0) return;
  node.StopTweens();
  node.SetActive(false);
  node.SetParent(GetNode(), false);
  free_.push_back(node);
}

void NodePool::DespawnAll() {
  std::erase(spawned_, nullptr);
  // Walks a copy, because Despawn erases from spawned_.
  for (Node* node : std::vector(spawned_)) Despawn(*node);
}

}  // namespace simmer
