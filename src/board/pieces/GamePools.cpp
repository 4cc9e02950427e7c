/*
 * Indexes the scene's object pools by node name and finds the pool for a piece's kind through two
 * constant tables. Awake has to fill the index before anything is looked up by name, and it passes
 * the return events of the pools on to one event of this component. Pieces and bursts are then
 * drawn from the pools, and Reset sends back what is out.
 */
#include "board/pieces/GamePools.h"

#include "board/pieces/TileEntity.h"
#include "board/pieces/TileParticles.h"
#include "engine/core/Error.h"

namespace simmer {
namespace {

struct PoolNames {
  std::string_view pieces;
  std::string_view particles;
};

// Indexed by BlockType, so the rows must keep the order of that enum. The names have to match the
// scene's node names letter for letter, odd spellings included. An empty burst name marks a kind
// without fragments.
constexpr BlockMap<PoolNames> kBlockPools{{{
    {"block1Pool", "block1ParticlesPool"},
    {"block2Pool", "block2ParticlesPool"},
    {"block3Pool", "block3ParticlesPool"},
    {"block4Pool", "block4ParticlesPool"},
    {"block5Pool", "block5ParticlesPool"},
    {"block6Pool", "block6ParticlesPool"},
    {},  // The rules draw a colour for a RandomBlock.
    {"emptyTilePool", ""},
    {"ballPool", "ballParticlesPool"},
    {"stonePool", "stoneParticlesPool"},
    {"collectablePool", "collectableParticlesPool"},
    {"boxPool", "BoxParticlesPool"},
    {"Box1Pool", "Box1ParticlePool"},
    {"Box2Pool", "Box2ParticlePool"},
    {"ColorBoxPool_Block1", "ColorBoxParticlesPoos_Block1"},
    {"ColorBoxPool_Block2", "ColorBoxParticlesPoos_Block2"},
    {"ColorBoxPool_Block3", "ColorBoxParticlesPoos_Block3"},
    {"ColorBoxPool_Block4", "ColorBoxParticlesPoos_Block4"},
    {"ColorBoxPool_Block5", "ColorBoxParticlesPoos_Block5"},
    {"ColorBoxPool_Block6", "ColorBoxParticlesPoos_Block6"},
    {"PotPool", "PotParticlesPool"},
    {"ShellPool", "ShellParticlesPool"},
    {"MushRoomPool", "MushRoomParticlesPool"},
}}};

// Indexed by BoosterType, in the order of that enum.
constexpr BoosterMap<std::string_view> kBoosterPools{
    {"horizontalBombPool", "verticalBombPool", "dynamitePool", "colorBombPool"}};

}  // namespace

SIMMER_COMPONENT(GamePools);

void GamePools::Awake() {
  for (ObjectPool* pool : GetNode().GetAll<ObjectPool>()) {
    // The node name is the key, so of two pools with one name only the later stays in the index.
    pools_[pool->GetNode().name] = pool;
    pool->OnReturned.Subscribe(*this, [this](Node& object) { OnReturned(object); });
  }
}

// Throws when no pool was indexed under the name, so callers need no null check.
ObjectPool& GamePools::Named(std::string_view name) const {
  const auto found = pools_.find(name);
  if (found == pools_.end()) throw EngineError("the level scene has no pool {}", name);
  return *found->second;
}

TileEntity& GamePools::GetTileEntity(const rules::Piece& piece) const {
  // A booster is found by its booster type alone; the block kind counts only for other pieces.
  ObjectPool& pool = piece.isBooster ? GetBoosterPool(piece.booster) : Named(kBlockPools[piece.block].pieces);
  return pool.GetObject().Get<TileEntity>();
}

ObjectPool& GamePools::GetBoosterPool(BoosterType type) const { return Named(kBoosterPools[type]); }

ObjectPool* GamePools::GetParticles(BlockType type) const {
  const std::string_view name = kBlockPools[type].particles;
  return name.empty() ? nullptr : &Named(name);
}

void GamePools::Reset() const {
  for (const auto& [name, pool] : pools_) pool->Reset();
}

// Works only with pools whose copies carry TileParticles.
void GamePools::Burst(ObjectPool& pool, Vec2 position) {
  pool.GetObject().Get<TileParticles>().PlayAt(position);
}

}  // namespace simmer
