#pragma once

#include "board/rules/Board.h"

/// Whole moves, made of the board's steps back to back, for players that need not watch.
namespace simmer::rules {

/// Clears the group or runs the booster in `cell`, and leaves the gaps open. False when that is no move.
bool Clear(Board& board, int cell);
/// Lets pieces fall, refills and collects until the board is at rest.
void Settle(Board& board);
/// Clear, then Settle.
bool PlayMove(Board& board, int cell);
/// A random cell on which a tap clears something; `kNoCell` when there is none.
int RandomMove(const Grid& grid, Chance& chance);

}  // namespace simmer::rules
