#pragma once

#include <string>
#include <vector>

#include "board/rules/Level.h"

/// Boards drawn as text, one mark to a cell, for level designs and tests:
///
///     .  a random colour   1-5  that colour   i  a random colour under ice   _  a hole
///     o  ball   s  stone   x y z  boxes of 1, 2 and 3 hits   A-E  colour boxes   f  collectable
///     m  mushroom   p  pot   h  shell   - |  rockets   *  dynamite   @  colour bomb
namespace simmer::rules {

using Sketch = std::vector<std::string>;

/// Sets the level's size and tiles. Throws std::invalid_argument for an unknown mark or ragged rows.
void LayTiles(Level& level, const Sketch& rows);
char MarkOf(BlockType type);
char MarkOf(BoosterType type);

}  // namespace simmer::rules
