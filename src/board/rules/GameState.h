#pragma once

#include <initializer_list>

#include "board/rules/Kinds.h"

namespace simmer {

/// The score and the counters of the level being played.
struct GameState {
  void Reset() { *this = {}; }
  /// A box of any strength counts for all three box kinds.
  void Update_CollectedBlocks(BlockType type, int addvalue) {
    if (!IsPlainBox(type)) {
      collectedBlocks[type] += addvalue;
      return;
    }
    for (const BlockType box : {BlockType::Box, BlockType::Box1, BlockType::Box2})
      collectedBlocks[box] += addvalue;
  }

  int score = 0;
  BlockMap<int> collectedBlocks;
  KindMap<BlockerType, int, 2> collectedBlockers;
};

}  // namespace simmer
