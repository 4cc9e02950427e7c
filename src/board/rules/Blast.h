#pragma once

#include "board/rules/Board.h"
#include "board/rules/CombinProp.h"
#include "board/rules/Reached.h"

namespace simmer::rules {

/// The run of one tapped booster, alone or combined, with its chain. It must not outlive its board.
///
///     Blast blast(board, cell);              a lone booster's Targets() are known at once
///     if (blast.IsCombination()) {           fly Group() together first
///       blast.Combine();
///       for (i < Conversions().size())       colour bomb with rocket or dynamite only
///         blast.Convert(i);
///       blast.Detonate();                    now Targets() are known
///     }
///     for (i < Targets().size())
///       blast.Destroy(i);                    then wait DelayAfter(i)
///     blast.Finish();                        then count the move and settle
class Blast {
 public:
  /// `cell` holds a booster.
  Blast(Board& board, int cell);

  /// The booster as it was at the tap.
  const Piece& Tapped() const { return tapped_; }
  /// Where the tapped booster is, or was when it left the board.
  int Origin() const;
  CombinProp::CombinType Type() const { return combinType_; }
  bool IsCombination() const { return combinType_ != CombinProp::CombinType::None; }
  bool IsLoneColorBomb() const { return !IsCombination() && tapped_.Is(BoosterType::ColorBomb); }
  /// The touching boosters, the tapped one first.
  const PieceList& Group() const { return group_; }
  /// The colour of the group's first colour bomb, if it has one.
  ColorBlockType Color() const { return color_; }

  /// Lays the combination's area on the board as it is now.
  void Combine();
  /// The pieces that turn into boosters, the tapped one last.
  const PieceList& Conversions() const { return conversions_; }
  /// Reports the old piece `Removed` and the booster `Created`, which takes its place in Conversions().
  Report Convert(int index);
  /// Lists the blasts of the converted pieces and breaks the rest of the group.
  Report Detonate();

  /// What the blast takes, in the order of destruction.
  const PieceList& Targets() const { return blocksToDestroy_; }
  Report Destroy(int index);
  /// The same, adding to `report`.
  void Destroy(int index, Report& report);
  /// Seconds.
  float DelayAfter(int index) const;
  /// Closes the shells that were passed by, and scores the move at Origin().
  Report Finish();

 private:
  const Grid& Cells() const { return board_->Cells(); }
  bool Converts() const;
  void DestroyBoosterRecursive(int cell);
  void DestroyBoosterCombin(PieceList area);
  /// Lists a piece to destroy, once. The list is made in one go, on a board that stands still, so a cell
  /// names a piece.
  void Target(PieceRef piece);

  Board* board_;
  Piece tapped_;
  int origin_;
  PieceList group_;
  CombinProp::CombinType combinType_;
  ColorBlockType color_ = ColorBlockType::ColorBlock1;
  PieceList conversions_;
  Reached listed_;
  PieceList blocksToDestroy_;
  PieceList usedBoosters_;
  PieceList obstaclesHit_;
  int score_ = 0;
};

}  // namespace simmer::rules
