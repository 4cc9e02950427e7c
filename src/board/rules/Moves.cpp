/*
 * Strings the board's single steps together into whole moves. `PlayMove` first lets `Clear` remove
 * a group or run a blast, then lets `Settle` close the gaps, and `RandomMove` finds a cell for
 * which `Clear` succeeds.
 */
#include "board/rules/Moves.h"

#include "board/rules/Blast.h"

namespace simmer::rules {
namespace {

void RunBlast(Board& board, int cell) {
  Blast blast(board, cell);
  if (blast.IsCombination()) {
    blast.Combine();
    for (int i = 0; i < std::ssize(blast.Conversions()); ++i) blast.Convert(i);
    blast.Detonate();
  }
  // Nobody reads the events, so one list holds each target's in turn.
  Report destroyed;
  // The size is asked for anew on each pass, so targets added while the loop runs get their turn
  // too.
  for (int i = 0; i < std::ssize(blast.Targets()); ++i) {
    destroyed.events.clear();
    blast.Destroy(i, destroyed);
  }
  blast.Finish();
}

}  // namespace

bool Clear(Board& board, int cell) {
  // Leaves the board untouched when it refuses. Past this point a cell without a booster has a
  // match, so `GetMatches` is not empty.
  if (!board.Cells().IsMove(cell)) return false;
  if (board.Cells()[cell].isBooster) {
    RunBlast(board, cell);
  } else {
    board.ClearGroup(board.Cells().GetMatches(cell));
  }
  return true;
}

void Settle(Board& board) {
  do {
    // Gravity runs again after each collection, because the collected piece leaves a gap. The loop
    // ends on the first check that collects nothing.
    board.ApplyGravity();
  } while (!board.CheckForCollectables().events.empty());
}

bool PlayMove(Board& board, int cell) {
  if (!Clear(board, cell)) return false;
  Settle(board);
  return true;
}

int RandomMove(const Grid& grid, Chance& chance) {
  // Walks once round the grid from a random start, so a move is found if one exists. The choice is
  // not even: of ten cells with moves at 2 and 3, nine starts lead to 2 and one to 3.
  const int start = chance.Below(grid.Size());
  for (int step = 0; step < grid.Size(); ++step) {
    const int cell = (start + step) % grid.Size();
    if (grid.IsMove(cell)) return cell;
  }
  return kNoCell;
}

}  // namespace simmer::rules
