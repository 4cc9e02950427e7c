#pragma once

#include <array>
#include <vector>

#include "board/rules/Piece.h"

namespace simmer::rules {

/// The cells of a board with their pieces and ice. A cell is x + y * width, with row 0 on top.
class Grid {
 public:
  /// Up to four cells, in the order above, below, left, right.
  struct Sides {
    const int* begin() const { return cells.data(); }
    const int* end() const { return cells.data() + count; }

    std::array<int, 4> cells;
    int count = 0;
  };

  Grid(int width, int height) : width_(width), height_(height), cells_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Size() const { return width_ * height_; }
  int X(int cell) const { return cell % width_; }
  int Y(int cell) const { return cell / width_; }
  int CellAt(int x, int y) const { return x + y * width_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  Sides Neighbours(int cell) const;

  const Piece& operator[](int cell) const { return cells_[cell].piece; }
  Piece& operator[](int cell) { return cells_[cell].piece; }
  bool HasIce(int cell) const { return cells_[cell].hasIce; }
  void SetIce(int cell, bool hasIce) { cells_[cell].hasIce = hasIce; }

  PieceRef Ref(int cell) const { return {(*this)[cell].id, cell}; }
  /// The cell that the piece is in now; `kNoCell` when it has left the board.
  int Find(PieceRef ref) const {
    const bool stayed =
        ref.cell >= 0 && ref.cell < Size() && ref.id != kNoPiece && (*this)[ref.cell].id == ref.id;
    return stayed ? ref.cell : Search(ref);
  }

  /// The pieces that satisfy `wanted`, in cell order.
  template <class Predicate>
  PieceList Select(Predicate wanted) const {
    PieceList pieces;
    for (int cell = 0; cell < Size(); ++cell) {
      if (wanted((*this)[cell])) pieces.push_back(Ref(cell));
    }
    return pieces;
  }
  PieceList ColorBlocks() const;
  PieceList Boosters() const;

  /// The blocks of one kind joined to `cell`, that one first, then depth first; empty for a lone block.
  PieceList GetMatches(int cell) const;
  bool HasMatch(int cell) const;
  /// A colour block or a booster, free of ice. A tap on anything else is ignored.
  bool TakesTaps(int cell) const {
    return !HasIce(cell) && ((*this)[cell].IsColorBlock() || (*this)[cell].isBooster);
  }
  /// Whether a tap here would clear something.
  bool IsMove(int cell) const { return TakesTaps(cell) && ((*this)[cell].isBooster || HasMatch(cell)); }
  bool HasMove() const;
  /// Props and purchased boosters refuse ice and boosters.
  bool TakesProps(int cell) const { return !HasIce(cell) && (*this)[cell].IsBlock(); }

 private:
  struct Cell {
    Piece piece;
    bool hasIce = false;
  };

  /// Find's way for a piece that has moved or left.
  int Search(PieceRef ref) const;

  int width_;
  int height_;
  std::vector<Cell> cells_;
};

bool Holds(const PieceList& list, PieceId id);
/// Appends the piece unless it is listed, and says whether it did.
bool AddOnce(PieceList& list, PieceRef ref);

}  // namespace simmer::rules
