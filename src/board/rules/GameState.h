#pragma once

#include "board/rules/Kinds.h"

namespace simmer {

/// The score and the counters of the level being played.
struct GameState {
  void Reset() { *this = {}; }
  /// A box of any strength counts for all three box kinds.
  void Update_CollectedBlocks(BlockType type, int addvalue);

  int score = 0;
  BlockMap<int> collectedBlocks;
  KindMap<BlockerType, int, 2> collectedBlockers;
};

}  // namespace simmer
