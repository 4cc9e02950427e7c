/*
 * Turns a pattern of placeholder marks into a finished level design. Compose fixes the limit type
 * and the goal budget, then replaces the marks in the rows and adds goals as it goes. The order
 * matters: colours come first because later steps draw from them, and obstacles are cast before
 * the optional goals because those only fill what is left of the budget. The draws all come from
 * the one seeded chance_, so an added or moved draw changes what follows it. Compose works on
 * design_ in place, so a Composer serves for one call.
 */
#include "Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Curve.h"

namespace simmer::levels {
namespace {

constexpr char kMainRole = '#';
constexpr char kSecondRole = '+';
constexpr char kAccentRole = '~';
constexpr char kBoosterRole = '?';
constexpr char kRandom = '.';
constexpr char kIce = 'i';
constexpr char kColorBox = 'A';

constexpr int kColorCount = 5;
/// How many goals a level may have, drawn evenly: four at once should be the exception.
constexpr std::array kGoalBudgets = {2, 2, 2, 3, 3, 3, 4};
// Spaces the seeds of neighbouring levels, provided that attempts stay below it: level 7, attempt
// 12 is seeded with 70012.
constexpr int kAttemptsPerLevel = 10'000;
/// A new obstacle is favoured for this many levels.
constexpr int kNoveltyLevels = 8;
// Multiplies the weight of a new obstacle: the mushroom has 4 times 6, or 24 lots, at levels 32 to
// 40 and 4 lots from level 41.
constexpr int kNoveltyWeight = 6;

struct Obstacle {
  char mark;
  /// Empty for colour boxes, whose goal depends on their colour.
  std::string_view goal;
  int firstLevel;
  int mostCells;
  int weight;
};

constexpr Obstacle kObstacles[] = {
    {'o', "Ball", 0, 40, 4},
    {'s', "Stone", 0, 40, 3},
    {'x', "Box1", 0, 40, 1},
    {'y', "Box1", 0, 40, 2},
    {'z', "Box1", 0, 24, 2},
    {kIce, "Ice", 0, 30, 3},
    {kColorBox, "", 0, 24, 3},
    {'m', "Mushroom", kFirstMushroomLevel, 30, 4},
    {'p', "Pot", kFirstPotLevel, 18, 5},
    {'h', "Shell", kFirstShellLevel, 16, 6},
};

}  // namespace

Composer::Composer(const Design& pattern, int number, int attempt)
    : design_(pattern), chance_(number * kAttemptsPerLevel + attempt) {
  design_.number = number;
}

Design Composer::Compose() {
  const bool timed = IsTimed(design_.number);
  design_.limitType = timed ? LimitType::Time : LimitType::Moves;
  // The 3 applies only past level 100, because up to there no timed level has a penalty.
  if (HasPenalty(design_.number)) design_.penalty = timed ? 3 : 1;
  if (HasScoreGoal(design_.number)) design_.scoreGoal = 500 * Between(9, 16);
  // A score goal uses up one place, so a budget of 2 then leaves room for one goal to collect.
  goalBudget_ = chance_.Pick(kGoalBudgets) - (design_.scoreGoal > 0 ? 1 : 0);
  ChooseColors();
  CastObstacles();
  CastAccent();
  PlaceBoosters();
  AddFlowers();
  AddColorGoals();
  PlaceOpeningGroup();
  return design_;
}

void Composer::ChooseColors() {
  const int leftOut = chance_.Percent(40) ? kColorCount : chance_.Below(kColorCount);
  for (int color = 0; color < kColorCount; ++color) {
    if (color != leftOut) design_.colors.push_back(static_cast<ColorBlockType>(color));
  }
}

void Composer::CastObstacles() {
  for (const char role : {kMainRole, kSecondRole}) Cast(role, PickObstacle(Count(role)));
}

char Composer::PickObstacle(int cells) {
  std::string lots;
  for (const Obstacle& obstacle : kObstacles) {
    const int age = design_.number - obstacle.firstLevel;
    if (age < 0 || cells > obstacle.mostCells || Count(obstacle.mark) > 0) continue;
    // One letter per lot, so that an even pick from the string is a weighted one.
    lots.append(obstacle.weight * (age <= kNoveltyLevels ? kNoveltyWeight : 1), obstacle.mark);
  }
  return chance_.Pick(lots);
}

void Composer::Cast(char role, char obstacle) {
  // The pattern may lack the role, and then no goal may be added for it, since casting put nothing
  // on the board to meet it.
  if (Count(role) == 0) return;
  std::string_view goal = std::ranges::find(kObstacles, obstacle, &Obstacle::mark)->goal;
  if (obstacle == kColorBox) {
    const BlockType box = ColorBoxOf(chance_.Pick(design_.colors));
    obstacle = rules::MarkOf(box);
    goal = KindName(box);
  }
  Replace(role, obstacle);
  // Several marks share the goal Box1, which must be listed just once.
  if (std::ranges::count(design_.goals, goal, &Design::Collect::kind) == 0)
    design_.goals.push_back({std::string(goal)});
}

void Composer::CastAccent() {
  // With room for a goal, 30% of draws give ice, 24.5% another obstacle (35% of the other 70%) and
  // the rest a plain colour, which needs no goal.
  if (HasRoomForGoal() && chance_.Percent(30)) return Cast(kAccentRole, kIce);
  if (HasRoomForGoal() && chance_.Percent(35)) return Cast(kAccentRole, PickObstacle(Count(kAccentRole)));
  Replace(kAccentRole, rules::MarkOf(BlockOf(chance_.Pick(design_.colors))));
}

void Composer::PlaceBoosters() { Replace(kBoosterRole, rules::MarkOf(chance_.Pick(kBoosterTypes))); }

bool Composer::HasRoomForGoal() const { return std::ssize(design_.goals) < goalBudget_; }

/// Two flowers start at the top of mirrored columns; any more drop in later.
void Composer::AddFlowers() {
  std::string& top = design_.rows.front();
  const int x = chance_.Below(static_cast<int>(top.size()) / 2);
  if (!chance_.Percent(35) || top[x] != kRandom || !HasRoomForGoal()) return;
  top[x] = top[top.size() - 1 - x] = rules::MarkOf(BlockType::Collectable);
  const int amount = Between(2, 5);
  design_.goals.push_back({std::string(KindName(BlockType::Collectable)), amount});
  design_.collectableChance = amount > 2 ? 10 : 0;
}

void Composer::AddColorGoals() {
  const int amount = 5 * (design_.limitType == LimitType::Time ? Between(9, 16) : Between(6, 12));
  const int colors = static_cast<int>(design_.colors.size());
  const int first = chance_.Below(colors);
  const int wanted = chance_.Pick(std::array{0, 0, 0, 1, 1, 2});
  // Steps round the colours from a random first one, so that two goals from here never share a
  // colour.
  for (int i = 0; i < wanted && HasRoomForGoal(); ++i) {
    design_.goals.push_back({std::string(KindName(BlockOf(design_.colors[(first + i) % colors]))), amount});
  }
}

/// A mirrored pair of one colour, so that no deal starts without a move.
void Composer::PlaceOpeningGroup() {
  rules::Sketch& rows = design_.rows;
  const char color = rules::MarkOf(BlockOf(chance_.Pick(design_.colors)));
  const std::size_t last = rows.front().size() - 1;
  // Leaves out the top row, where flowers start, and the outer columns. In a row of 9, x runs from
  // 1 to 4 and its mirror is 8 - x, so at 4 the two pairs fall together in the middle.
  for (std::size_t y = 1; y + 1 < rows.size(); ++y) {
    for (std::size_t x = 1; x <= last / 2; ++x) {
      if (rows[y][x] != kRandom || rows[y + 1][x] != kRandom) continue;
      rows[y][x] = rows[y + 1][x] = rows[y][last - x] = rows[y + 1][last - x] = color;
      return;
    }
  }
  throw std::invalid_argument(fmt::format("pattern {} has no room for an opening group", design_.name));
}

int Composer::Count(char mark) const {
  int count = 0;
  for (const std::string& row : design_.rows) count += static_cast<int>(std::ranges::count(row, mark));
  return count;
}

void Composer::Replace(char mark, char by) {
  for (std::string& row : design_.rows) std::ranges::replace(row, mark, by);
}

}  // namespace simmer::levels
