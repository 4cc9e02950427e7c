#pragma once

#include <map>

#include "board/pieces/ObjectPool.h"
#include "board/rules/Piece.h"

namespace simmer {

class TileEntity;

/// The level scene's pools, found by name among its children: one of pieces and one of bursts for each kind.
class GamePools : public Component {
 public:
  /// An active piece of the same kind.
  TileEntity& GetTileEntity(const rules::Piece& piece) const;
  ObjectPool& GetBoosterPool(BoosterType type) const;
  /// The pool of a block kind's fragments; null for a kind that has none.
  ObjectPool* GetParticles(BlockType type) const;
  /// Every pool takes back all that is out.
  void Reset() const;

  /// Plays one of a pool's bursts at a point of the world.
  static void Burst(ObjectPool& pool, Vec2 position);

  /// Something went back to one of the pools.
  Event<Node&> OnReturned;
  Ref<ObjectPool> icePool;
  Ref<ObjectPool> iceParticlesPool;
  Ref<ObjectPool> boosterSpawnParticlesPool;
  Ref<ObjectPool> dynamiteParticlesPool;
  Ref<ObjectPool> colorBombParticlesPool;
  Ref<ObjectPool> horizontalBombParticlesPool;
  Ref<ObjectPool> verticalBombParticlesPool;
  Ref<ObjectPool> hammerPool;

  SIMMER_BIND(Component, icePool, iceParticlesPool, boosterSpawnParticlesPool, dynamiteParticlesPool,
              colorBombParticlesPool, horizontalBombParticlesPool, verticalBombParticlesPool, hammerPool)

 private:
  void Awake() override;
  ObjectPool& Named(std::string_view name) const;

  std::map<std::string, Ref<ObjectPool>, std::less<>> pools_;
};

}  // namespace simmer
