/*
 * Adds to the block counters in such a way that breaking any plain box advances goals for all
 * three box kinds.
 */
#include "board/rules/GameState.h"

namespace simmer {

void GameState::Update_CollectedBlocks(BlockType type, int addvalue) {
  if (!IsPlainBox(type)) {
    collectedBlocks[type] += addvalue;
    return;
  }
  for (const BlockType box : {BlockType::Box, BlockType::Box1, BlockType::Box2})
    collectedBlocks[box] += addvalue;
}

}  // namespace simmer
