/*
 * Answers questions about the cells of a board without changing them. Neighbours is the base of
 * both the test for a match and the search that gathers a whole group.
 */
#include "board/rules/Grid.h"

#include <algorithm>

#include "board/rules/Reached.h"

namespace simmer::rules {
namespace {

/// Lists `cell`, which is marked, and goes on to each neighbour that it reaches first.
void AddMatches(const Grid& grid, int cell, Reached& reached, PieceList& group) {
  group.push_back(grid.Ref(cell));
  for (const int side : grid.Neighbours(cell)) {
    // The kind is tested before marking, so only members of the group get marked, and each is
    // listed once. The recursion can go as deep as the group is large.
    if (grid[side].Is(grid[cell].block) && reached.Mark(side)) AddMatches(grid, side, reached, group);
  }
}

}  // namespace

Grid::Sides Grid::Neighbours(int cell) const {
  Sides sides;
  const int x = X(cell);
  if (cell >= width_) sides.cells[sides.count++] = cell - width_;
  if (cell + width_ < Size()) sides.cells[sides.count++] = cell + width_;
  // The tests of x stop a row from running into the next: on a board 9 wide, cell 9 has no left
  // neighbour, although cell 8 exists.
  if (x > 0) sides.cells[sides.count++] = cell - 1;
  if (x + 1 < width_) sides.cells[sides.count++] = cell + 1;
  return sides;
}

int Grid::Search(PieceRef ref) const {
  if (ref.id == kNoPiece) return kNoCell;
  for (int cell = 0; cell < Size(); ++cell) {
    // Goes by id and ignores the cell in the reference, as the piece may have fallen since.
    if ((*this)[cell].id == ref.id) return cell;
  }
  return kNoCell;
}

PieceList Grid::ColorBlocks() const {
  return Select([](const Piece& piece) { return piece.IsColorBlock(); });
}

PieceList Grid::Boosters() const {
  return Select([](const Piece& piece) { return piece.isBooster; });
}

PieceList Grid::GetMatches(int cell) const {
  constexpr int kUsualSize = 16;
  PieceList group;
  // A block without an equal neighbour gives an empty list, so a group has at least two members.
  if (!HasMatch(cell)) return group;
  group.reserve(kUsualSize);
  Reached reached(Size());
  // The start must be marked first, or its neighbour would list it again.
  reached.Mark(cell);
  AddMatches(*this, cell, reached, group);
  return group;
}

bool Grid::HasMatch(int cell) const {
  const Piece& piece = (*this)[cell];
  return piece.IsBlock() &&
         std::ranges::any_of(Neighbours(cell), [&](int side) { return (*this)[side].Is(piece.block); });
}

bool Grid::HasMove() const {
  for (int cell = 0; cell < Size(); ++cell) {
    if (IsMove(cell)) return true;
  }
  return false;
}

bool Holds(const PieceList& list, PieceId id) {
  return std::ranges::find(list, id, &PieceRef::id) != list.end();
}

bool AddOnce(PieceList& list, PieceRef ref) {
  // Only the id counts, so a piece already listed under another cell is refused too.
  if (Holds(list, ref.id)) return false;
  list.push_back(ref);
  return true;
}

}  // namespace simmer::rules
