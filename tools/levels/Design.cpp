/*
 * Reads the text form of levels and patterns and turns a design into a Level. ParseDesigns starts
 * a design at each "level" or "pattern" line and gives the lines after it to that design, as board
 * rows or through ReadSetting. ToLevel lays the tiles first, because MakeGoal counts them to fill
 * in goals without an amount.
 */
#include "Design.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace simmer::levels {
namespace {

// Relies on the names standing in the order of the enum, since a name's position becomes its
// value.
BlockType BlockNamed(std::string_view name) {
  const auto names = KindNames(BlockType{});
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument(fmt::format("unknown goal '{}'", name));
  return static_cast<BlockType>(found - names.begin());
}

std::shared_ptr<const Goal> MakeGoal(const Design::Collect& goal, const Level& level) {
  GameState all;
  for (const LevelTile& tile : level.tiles) {
    // A booster tile holds no BlockType, so std::get would throw on it.
    if (!tile.IsBooster()) all.Update_CollectedBlocks(std::get<BlockType>(tile.type), 1);
    ++all.collectedBlockers[tile.blockerType];
  }
  // With 12 stones on the board, an amount of 0 asks for all 12 and an amount of 5 for just 5.
  const auto amountOr = [&](int onBoard) { return goal.amount > 0 ? goal.amount : onBoard; };
  if (goal.kind == KindName(BlockerType::Ice)) {
    return std::make_shared<CollectBlockerGoal>(BlockerType::Ice,
                                                amountOr(all.collectedBlockers[BlockerType::Ice]));
  }
  const BlockType type = BlockNamed(goal.kind);
  return std::make_shared<CollectBlockGoal>(type, amountOr(all.collectedBlocks[type]));
}

void ReadSetting(const std::string& key, std::istream& words, Design& design) {
  if (key == "colors") {
    // Colours count from 1 in the text and from 0 in the enum; reading stops at the first word
    // that is no number.
    for (int color = 0; words >> color;) design.colors.push_back(static_cast<ColorBlockType>(color - 1));
  } else if (key == "goal") {
    Design::Collect& goal = design.goals.emplace_back();
    words >> goal.kind >> goal.amount;
  } else if (key == "moves" || key == "seconds") {
    design.limitType = key == "moves" ? LimitType::Moves : LimitType::Time;
    words >> design.limit;
  } else if (key == "score") {
    words >> design.scoreGoal;
  } else if (key == "penalty") {
    words >> design.penalty;
  } else if (key == "chance") {
    words >> design.collectableChance;
  } else {
    throw std::invalid_argument(fmt::format("unknown setting '{}'", key));
  }
}

}  // namespace

Level Design::ToLevel() const {
  Level level{.id = number,
              .limitType = limitType,
              .limit = limit,
              .penalty = penalty,
              .availableColors = colors,
              .awardBoostersWithRemainingMoves = limitType == LimitType::Moves,
              .collectableChance = collectableChance};
  rules::LayTiles(level, rows);
  for (const Collect& goal : goals) level.goals.push_back(MakeGoal(goal, level));
  if (scoreGoal > 0) level.goals.push_back(std::make_shared<ReachScoreGoal>(scoreGoal));
  return level;
}

std::vector<Design> ParseDesigns(const std::string& text) {
  std::vector<Design> designs;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key;
    // Blank lines have no key. The slashes must stand as a word of their own to mark a comment.
    if (!(words >> key) || key == "//") continue;
    if (key == "level") {
      words >> designs.emplace_back().number;
    } else if (key == "pattern") {
      words >> designs.emplace_back().name;
    } else if (designs.empty()) {
      throw std::invalid_argument(fmt::format("'{}' belongs to no level or pattern", line));
    } else if (line.starts_with(' ')) {
      // Spaces only mark the line as a row and set its cells apart: "  # . #" is stored as "#.#".
      std::erase(line, ' ');
      designs.back().rows.push_back(line);
    } else {
      ReadSetting(key, words, designs.back());
    }
  }
  return designs;
}

}  // namespace simmer::levels
