#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/rules/Chance.h"
#include "board/rules/GameConfiguration.h"
#include "board/rules/Grid.h"
#include "board/rules/Level.h"
#include "board/rules/Report.h"

namespace simmer::rules {

/// A group that is large enough to earn a booster, and the booster that its blocks show.
struct GroupPreview {
  BoosterType booster;
  BlockType block;
  PieceList pieces;
};

/// A level in play, as a value: it can be copied, and it moves on only in steps that report what happened.
///
/// The steps know no time and keep no move limit. Whoever shows the board waits between them; pieces may fall
/// meanwhile, so a step looks its pieces up again and skips those that have left. The order of the calls:
///
///     a colour block   group = Cells().GetMatches(cell); an empty one is a wrong tap. After the merge
///     flight,
///                      if Config().GetCanCombinType(size): ClearGroup(group), then settle.
///     a booster        see Blast, then settle.
///     to settle        ApplyGravity(), CheckForCollectables(), and settle again if that took any.
///     props            Hammer(cell), then settle; Reshuffle(); OpenPropBox(); CreateBooster(type, cell).
///     the end award    ChooseAwardPieces(moves); for each, Lift() and later CreateRocket() on the cell it
///                      reported; DestroyBooster() for each of Cells().Boosters(); RecoverShellState();
///                      settle.
///
/// A rebuild is a new board.
class Board {
 public:
  static constexpr int kCollectableScore = 100;
  static constexpr int kPropBoxBoosters = 3;

  Board(const Level& level, const GameConfiguration& config, std::uint64_t seed);

  const Grid& Cells() const { return grid_; }
  const Level& GetLevel() const { return setup_->level; }
  const GameConfiguration& Config() const { return setup_->config; }
  const GameState& State() const { return state_; }
  bool AreGoalsComplete() const { return GetLevel().AreGoalsComplete(state_); }

  void AddScore(int score) { state_.score += score; }
  /// Makes a copy forget what the original is going to draw.
  void Reseed(std::uint64_t seed) { chance_ = Chance(seed); }

  /// Clears a group, hits what stands beside it, scores, and may leave a booster where its first block was.
  Report ClearGroup(const PieceList& group);

  /// Fall, then Refill.
  Report ApplyGravity();
  void Fall(Report& report);
  void Refill(Report& report);
  /// Takes the collectables at the bottom of their columns; no events when there are none.
  Report CheckForCollectables();

  /// A random group that can be tapped; empty when the search finds none.
  PieceList FindHint();
  std::vector<GroupPreview> Previews() const;

  /// One hit on a piece. It scores nothing, and leaves pots, collectables and holes alone.
  Report Hammer(int cell);
  /// Replaces every colour block by a new piece.
  Report Reshuffle();
  /// Puts a rocket, a dynamite and a colour bomb in place of random colour blocks.
  Report OpenPropBox();
  /// Puts a booster in place of whatever the cell holds. A colour bomb takes a random colour of the level.
  Report CreateBooster(BoosterType type, int cell);
  /// The same with a row or a column rocket, by chance.
  Report CreateRocket(int cell);

  /// `count` different blocks, or as many as there are.
  PieceList ChooseAwardPieces(int count);
  /// Takes a piece off the board, and reports the cell that it leaves vacant.
  Report Lift(PieceRef piece);
  /// The award's blast: removes all that it covers and fires nothing else. Its score is the caller's to add.
  Report DestroyBooster(PieceRef booster);
  /// Closes the shells that the last clear passed by.
  Report RecoverShellState();

 private:
  friend class Blast;

  struct Setup {
    Setup(const Level& level, const GameConfiguration& config);

    Level level;
    GameConfiguration config;
    /// The configuration's scores, looked up once for every kind.
    BlockMap<int> blockScores;
    BoosterMap<int> boosterScores;
    int iceScore;
    /// The size of the smallest group that earns a booster.
    int fewestToEarn;
  };

  /// The score of the obstacles that one cleared cell hit, given its sides. Each in `hit` is spared, and
  /// joins it otherwise.
  int HitObstaclesBeside(const Grid::Sides& sides, BlockType cleared, PieceList& hit, Report& report);
  int DestroyConnectedStones(const Grid::Sides& sides, Report& report);
  /// One hit: damages a box or mushroom, opens a shell, breaks the rest. Returns the score of a break.
  int Hit(int cell, Report& report);
  int DestroyTileEntity(int cell, Report& report);
  int DestroyIce(int cell, Report& report) { return grid_.HasIce(cell) ? BreakIce(cell, report) : 0; }
  int BreakIce(int cell, Report& report);
  void CloseShells(Report& report);
  void Remove(int cell, Report& report);

  void EarnBooster(int size, int cell, BlockType block, Report& report);
  void PlaceBooster(BoosterType type, int cell, Report& report);
  /// Columns as bits. One past the bits always counts as open, which costs a scan and changes nothing.
  class OpenColumns {
   public:
    void Open(int x) {
      if (x < kBits) bits_ |= std::uint64_t{1} << x;
    }
    void Close(int x) {
      if (x < kBits) bits_ &= ~(std::uint64_t{1} << x);
    }
    bool Has(int x) const { return x >= kBits || (bits_ >> x & 1) != 0; }

   private:
    static constexpr int kBits = 64;
    std::uint64_t bits_ = 0;
  };

  /// Takes the piece off its cell, which then awaits another.
  Piece Take(int cell);
  /// Whether no cell from `top` down its column awaits a piece.
  bool IsFullFrom(int top) const;
  /// Drops new pieces into the vacant cells above the column's first fixed piece, and returns that piece's
  /// cell, or `kNoCell`.
  int RefillColumn(int x, Report& report);
  int BottomCell(int x) const;
  PieceList Draw(PieceList from, int count);

  Piece MakeBlock(BlockType type);
  Piece MakeBooster(BoosterType type);
  Piece CreateNewBlock();
  BoosterType RandomRocket();

  std::shared_ptr<const Setup> setup_;
  Grid grid_;
  GameState state_;
  Chance chance_;
  PieceId lastId_ = kNoPiece;
  int owedCollectables_;
  /// Whether a collectable has come onto the board, so that the bottom of a column may hold one.
  bool madeCollectables_ = false;
  /// Each column in which a cell may await a piece: a piece has left it since the refill last filled it.
  /// A fall moves the gaps only up their own column.
  OpenColumns openColumns_;
  /// Whether a shell may be open, so that closing them has anything to do.
  bool shellsOpen_ = false;
};

}  // namespace simmer::rules
