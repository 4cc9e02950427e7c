#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// The rocket in flight, with one child for each direction.
class Effect_huojian : public Component {
 public:
  enum class Dir { Up, Down, Left, Right };

  void SetDirection(Dir mdir);

  /// In the order of Dir.
  std::vector<Ref<Node>> Dirs;

  SIMMER_BIND(Component, Dirs)
};

}  // namespace simmer
