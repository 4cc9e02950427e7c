#pragma once

#include "board/pieces/ObjectPool.h"

namespace simmer {

/// Marks a pool's copy with the pool that it belongs to.
class PooledObject : public Component {
 public:
  static void Return(Node& object) { object.Get<PooledObject>().pool->ReturnObject(object); }

  Ref<ObjectPool> pool;
};

}  // namespace simmer
