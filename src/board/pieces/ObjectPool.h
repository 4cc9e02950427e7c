#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Copies of the pool node's first child, which is switched off and serves as their template.
class ObjectPool : public Component {
 public:
  /// An active copy: the one returned last, or a new one when none is free.
  Node& GetObject();
  /// Switches the copy off. One that is inside already is ignored.
  void ReturnObject(Node& object);
  /// Takes back every copy that is out.
  void Reset();

  Event<Node&> OnReturned;
  int initialSize = 0;

  SIMMER_BIND(Component, initialSize)

 private:
  void Awake() override;
  Node& Make();

  std::vector<Ref<Node>> instances_;
};

}  // namespace simmer
