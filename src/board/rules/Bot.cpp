#include "board/rules/Bot.h"

#include <algorithm>
#include <limits>

#include "board/rules/Moves.h"

namespace simmer::rules {
namespace {

// What things are worth to the bot, in blocks of a wanted colour.
constexpr float kWin = 1000;
constexpr float kWorthOfHit = 4;
constexpr float kWorthOfPot = 8;
constexpr float kWorthOfOpenShell = 2.5f;
constexpr float kWorthOfClearedWay = 1;
constexpr float kWorthOfRowFallen = 2;
constexpr float kWorthOfPoint = 0.04f;
constexpr float kWorthOfTouchingBoosters = 2.5f;
constexpr float kWorthOfPair = 0.1f;
constexpr float kWorthOfReach = 0.6f;
constexpr float kWorthOfGap = 0.2f;
constexpr BoosterMap<float> kWorthOfBooster{{3.5f, 3.5f, 4, 6}};

/// Judges boards by how near they are to the goals that were open before the move.
class Judge {
 public:
  explicit Judge(const Board& board) {
    for (const auto& goal : board.GetLevel().goals) {
      if (!goal->IsComplete(board.State())) Want(*goal);
    }
  }

  float Rate(const Board& board) const {
    if (board.AreGoalsComplete()) return kWin;
    float rating = 0;
    for (const auto& [goal, worth] : counted_)
      rating -= worth * static_cast<float>(goal->Remaining(board.State()));
    for (int cell = 0; cell < board.Cells().Size(); ++cell) rating += RateCell(board.Cells(), cell);
    return rating;
  }

 private:
  void Want(const Goal& goal) {
    const auto* collect = goal.As<CollectBlockGoal>();
    if (!collect) {
      counted_.emplace_back(&goal, goal.As<ReachScoreGoal>() ? kWorthOfPoint : kWorthOfHit);
    } else if (IsColor(collect->blockType)) {
      counted_.emplace_back(&goal, 1);
    } else if (IsPlainBox(collect->blockType)) {
      wanted_[BlockType::Box] = wanted_[BlockType::Box1] = wanted_[BlockType::Box2] = true;
    } else {
      wanted_[collect->blockType] = true;
    }
  }

  float RateCell(const Grid& grid, int cell) const {
    const Piece& piece = grid[cell];
    if (!piece) return kWorthOfGap;
    if (piece.isBooster) return RateBooster(grid, cell);
    if (piece.IsColorBlock()) return kWorthOfPair * static_cast<float>(PairsFrom(grid, cell));
    if (piece.Is(BlockType::Empty)) return 0;
    if (!wanted_[piece.block]) return -kWorthOfClearedWay * piece.hitsLeft;
    return -CostOfGoalPiece(grid, cell);
  }

  /// Counts each pair of equal neighbours once. Two columns' ends pass for a pair, which does no harm.
  static int PairsFrom(const Grid& grid, int cell) {
    const BlockType color = grid[cell].block;
    return (cell > 0 && grid[cell - 1].Is(color)) +
           (cell >= grid.Width() && grid[cell - grid.Width()].Is(color));
  }

  static float RateBooster(const Grid& grid, int cell) {
    const bool touches =
        std::ranges::any_of(grid.Neighbours(cell), [&](int side) { return grid[side].isBooster; });
    return kWorthOfBooster[grid[cell].booster] + (touches ? kWorthOfTouchingBoosters : 0);
  }

  static float CostOfGoalPiece(const Grid& grid, int cell) {
    const Piece& piece = grid[cell];
    if (piece.Is(BlockType::Pot)) return kWorthOfPot;
    if (piece.Is(BlockType::Collectable))
      return kWorthOfRowFallen * static_cast<float>(grid.Height() - grid.Y(cell));
    const float reach = IsBesideGroup(grid, cell) ? kWorthOfReach : 0;
    if (piece.Is(BlockType::Shell)) {
      return 2 * kWorthOfHit - reach - (piece.IsOpenShell() && reach > 0 ? kWorthOfOpenShell : 0);
    }
    return kWorthOfHit * piece.hitsLeft - reach;
  }

  static bool IsBesideGroup(const Grid& grid, int cell) {
    return std::ranges::any_of(grid.Neighbours(cell),
                               [&](int side) { return grid[side].IsColorBlock() && grid.HasMatch(side); });
  }

  std::vector<std::pair<const Goal*, float>> counted_;
  BlockMap<bool> wanted_;
};

/// One cell of each group, and every booster. Where a booster will land matters, so such groups get two.
std::vector<int> CandidateCells(const Board& board) {
  const Grid& grid = board.Cells();
  std::vector<int> candidates;
  std::vector<char> seen(grid.Size());
  for (int cell = 0; cell < grid.Size(); ++cell) {
    if (seen[cell] || !grid.IsMove(cell)) continue;
    candidates.push_back(cell);
    const PieceList group = grid.GetMatches(cell);
    int lowest = cell;
    for (const PieceRef member : group) {
      seen[member.cell] = true;
      if (grid.TakesTaps(member.cell)) lowest = std::max(lowest, member.cell);
    }
    if (lowest != cell && board.Config().GetCanCombinType(static_cast<int>(group.size())))
      candidates.push_back(lowest);
  }
  return candidates;
}

}  // namespace

std::optional<int> Bot::ChooseCell(const Board& board) {
  const Judge judge(board);
  std::optional<int> best;
  float bestRating = std::numeric_limits<float>::lowest();
  Board trial = board;
  Report falls;
  for (const int cell : CandidateCells(board)) {
    trial = board;
    trial.Reseed(chance_.Below(std::numeric_limits<int>::max()));
    Clear(trial, cell);
    falls.events.clear();
    trial.Fall(falls);
    trial.CheckForCollectables();
    if (const float rating = judge.Rate(trial); rating > bestRating) {
      bestRating = rating;
      best = cell;
    }
  }
  return best;
}

}  // namespace simmer::rules
