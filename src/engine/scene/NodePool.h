#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace simmer {

/// Copies of one prefab that are switched off and used again instead of being destroyed.
class NodePool : public Component {
 public:
  /// The pool on the node of that name; a missing one is an engine error.
  static NodePool& Named(std::string_view name);

  /// An active copy under `parent`, or under the pool. A reused one is as its last user left it.
  Node& Spawn(Node* parent = nullptr);
  /// Switches the copy off and stops its tweens. A node that is not out is ignored.
  void Despawn(Node& node);
  void DespawnAll();
  const std::vector<Ref<Node>>& Spawned() const { return spawned_; }

  std::string prefab;

  void Bind(Binder& binder) override;

 private:
  std::deque<Ref<Node>> free_;
  std::vector<Ref<Node>> spawned_;
};

}  // namespace simmer
