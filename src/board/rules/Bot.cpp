/*
 * Chooses a move by playing it out: ChooseCell gathers candidate cells, plays each on a copy of
 * the board, lets the pieces fall without a refill and keeps the cell whose board rates highest.
 * One Judge, built from the board before any trial, rates them all, so each trial is held to the
 * same open goals and the same urgency. A rating is the board's prospects less the work left,
 * times the urgency.
 */
#include "board/rules/Bot.h"

#include <algorithm>
#include <limits>

#include "board/rules/Moves.h"

namespace simmer::rules {
namespace {

// What things are worth to the bot, in blocks of a wanted colour.
constexpr float kWin = 1e6f;
constexpr float kWorthOfHit = 4;
constexpr float kWorthOfPot = 8;
constexpr float kWorthOfOpenShell = 2.5f;
constexpr float kWorthOfClearedWay = 1;
constexpr float kWorthOfRowFallen = 2;
constexpr float kWorthOfPoint = 0.04f;
constexpr float kWorthOfTouchingBoosters = 2.5f;
constexpr float kWorthOfPair = 0.1f;
constexpr float kWorthOfReach = 1.2f;
constexpr float kWorthOfGap = 0.2f;
constexpr BoosterMap<float> kWorthOfBooster{{3.5f, 3.5f, 4, 6}};
/// With less work than this left, the goals weigh more and more against saving up boosters.
constexpr float kEndgameWork = 80;

/// Judges boards by how near they are to the goals that were open before the move.
class Judge {
 public:
  explicit Judge(const Board& board) {
    for (const auto& goal : board.GetLevel().goals) {
      if (!goal->IsComplete(board.State())) Want(*goal);
    }
    // Must follow the loop, since WorkLeft reads what Want has filled in. With 20 work left the
    // urgency is 80 / 20 = 4; from 80 upwards it stays 1. The inner max keeps the divisor from
    // reaching zero.
    urgency_ = std::max(1.f, kEndgameWork / std::max(1.f, WorkLeft(board)));
  }

  float Rate(const Board& board) const {
    // All winning boards rate the same, so the first one tried is kept.
    return board.AreGoalsComplete() ? kWin : Prospects(board.Cells()) - urgency_ * WorkLeft(board);
  }

 private:
  void Want(const Goal& goal) {
    const auto* collect = goal.As<CollectBlockGoal>();
    if (goal.As<ReachScoreGoal>()) {
      counted_.emplace_back(&goal, kWorthOfPoint);
    } else if (!collect) {
      // Of the three goal kinds only a blocker goal gets here; its work is the ice found on the
      // board, not a counter.
      wantsIce_ = true;
    } else if (IsColor(collect->blockType)) {
      counted_.emplace_back(&goal, 1);
    } else if (IsPlainBox(collect->blockType)) {
      // A broken plain box counts for all three box kinds, so a goal for one of them makes each of
      // them worth hitting.
      wanted_[BlockType::Box] = wanted_[BlockType::Box1] = wanted_[BlockType::Box2] = true;
    } else {
      wanted_[collect->blockType] = true;
    }
  }

  float WorkLeft(const Board& board) const {
    const Grid& grid = board.Cells();
    float work = 0;
    // Colours and points are measured by what the counters still lack, so 100 missing points weigh
    // as much as 4 missing blocks. Obstacles and ice are measured cell by cell below.
    for (const auto& [goal, worth] : counted_)
      work += worth * static_cast<float>(goal->Remaining(board.State()));
    for (int cell = 0; cell < grid.Size(); ++cell) {
      if (wanted_[grid[cell].block]) work += WorkOn(grid, cell);
      // Ice under a block that has a match is nearly gone: 4 - 1.2 = 2.8 instead of 4.
      if (wantsIce_ && grid.HasIce(cell)) work += kWorthOfHit - (grid.HasMatch(cell) ? kWorthOfReach : 0);
    }
    return work;
  }

  static float WorkOn(const Grid& grid, int cell) {
    const Piece& piece = grid[cell];
    if (piece.Is(BlockType::Pot)) return kWorthOfPot;
    // The way down counts even in the bottom row: on a board 9 high, a collectable costs 18 in row
    // 0 and still 2 in row 8, until it is taken.
    if (piece.Is(BlockType::Collectable))
      return kWorthOfRowFallen * static_cast<float>(grid.Height() - grid.Y(cell));
    const float reach = IsInReach(grid, cell) ? kWorthOfReach : 0;
    if (!piece.Is(BlockType::Shell)) return kWorthOfHit * piece.hitsLeft - reach;
    // A shell takes one hit to open and one to break, so it starts at 8. In reach it costs 6.8,
    // and 4.3 if it is also open. Being open counts for nothing without a group beside it, because
    // a shell that is passed by closes again.
    return 2 * kWorthOfHit - reach - (piece.IsOpenShell() && reach > 0 ? kWorthOfOpenShell : 0);
  }

  /// Whether a group that would hit the obstacle stands beside it.
  static bool IsInReach(const Grid& grid, int cell) {
    const BlockType obstacle = grid[cell].block;
    return std::ranges::any_of(grid.Neighbours(cell), [&](int side) {
      const BlockType block = grid[side].block;
      // A colour box yields only to its own colour, other obstacles to any. The side block needs
      // an equal neighbour of its own, or it could not be cleared.
      return IsColor(block) && (!IsColorBox(obstacle) || obstacle == ColorBoxOf(ColorOf(block))) &&
             grid.HasMatch(side);
    });
  }

  /// What helps later moves: boosters, blocks that lie together, room for new ones, fewer obstacles.
  static float Prospects(const Grid& grid) {
    float worth = 0;
    for (int cell = 0; cell < grid.Size(); ++cell) {
      const Piece& piece = grid[cell];
      if (piece.IsColorBlock()) {
        worth += kWorthOfPair * static_cast<float>(PairsFrom(grid, cell));
      } else if (piece.isBooster) {
        worth += WorthOfBooster(grid, cell);
      } else {
        // An obstacle with two hits left costs 2, while a vacant cell adds 0.2. Vacant cells are
        // there to count because the trial board is not refilled.
        worth += piece ? -kWorthOfClearedWay * piece.hitsLeft : kWorthOfGap;
      }
    }
    return worth;
  }

  /// Counts each pair of equal neighbours once.
  static int PairsFrom(const Grid& grid, int cell) {
    const BlockType color = grid[cell].block;
    const int above = cell - grid.Width();
    // Looking only left and up meets each pair from one end, so three equal blocks in a row make
    // two pairs. The test of X keeps the first cell of a row from pairing with the last cell of
    // the row above.
    return (grid.X(cell) > 0 && grid[cell - 1].Is(color)) + (above >= 0 && grid[above].Is(color));
  }

  static float WorthOfBooster(const Grid& grid, int cell) {
    const bool touches =
        std::ranges::any_of(grid.Neighbours(cell), [&](int side) { return grid[side].isBooster; });
    // Both boosters of a touching pair get the bonus, so bringing two together gains 5.
    return kWorthOfBooster[grid[cell].booster] + (touches ? kWorthOfTouchingBoosters : 0);
  }

  std::vector<std::pair<const Goal*, float>> counted_;
  BlockMap<bool> wanted_;
  bool wantsIce_ = false;
  float urgency_ = 1;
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
      // Marks the whole group, tappable or not, so that the scan does not try it again from
      // another member.
      seen[member.cell] = true;
      // Cells are numbered row by row, so the highest number is the lowest row. On a board 9 wide,
      // a group in cells 3, 12 and 21 is tried at 3 and, if it earns a booster, at 21.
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
  // Ratings are often negative, so the start must lie below any of them.
  float bestRating = std::numeric_limits<float>::lowest();
  Board trial = board;
  Report falls;
  for (const int cell : CandidateCells(board)) {
    trial = board;
    // Draws from the bot's own chance, so each call moves it on and a later call on an equal board
    // may judge differently.
    trial.Reseed(chance_.Below(std::numeric_limits<int>::max()));
    Clear(trial, cell);
    falls.events.clear();
    // Falling comes first, since it can bring a collectable to the bottom, where the next call
    // takes it.
    trial.Fall(falls);
    trial.CheckForCollectables();
    // On a tie the earlier candidate stays.
    if (const float rating = judge.Rate(trial); rating > bestRating) {
      bestRating = rating;
      best = cell;
    }
  }
  return best;
}

}  // namespace simmer::rules
