/*
 * Builds a level's JSON as text from format strings: small writers turn tiles, goals, colors and
 * boosters into entries, `Join` puts commas between them, and `LevelJson` sets the results into
 * one template. Doubled braces in the formats stand for single ones in the output.
 */
#include "LevelWriter.h"

#include <fmt/format.h>

#include <span>

namespace simmer::levels {
namespace {

template <class List, class Write>
std::string Join(const List& list, Write write) {
  std::string text;
  // The comma depends on the text so far, not on a count, so the first entry must not be written
  // as empty text. An empty list gives an empty string, which leaves the brackets around it empty.
  for (const auto& entry : list) text += (text.empty() ? "" : ",") + write(entry);
  return text;
}

std::string TileJson(const LevelTile& tile) {
  return fmt::format(
      R"({{"kind":"{}","type":"{}","blockerType":"{}"}})", tile.IsBooster() ? "BoosterTile" : "BlockTile",
      std::visit([](auto kind) { return KindName(kind); }, tile.type), KindName(tile.blockerType));
}

std::string GoalJson(const std::shared_ptr<const Goal>& goal) {
  if (const auto* blocks = goal->As<CollectBlockGoal>()) {
    return fmt::format(R"({{"kind":"CollectBlockGoal","blockType":"{}","amount":{}}})",
                       KindName(blocks->blockType), blocks->amount);
  }
  if (const auto* covers = goal->As<CollectBlockerGoal>()) {
    return fmt::format(R"({{"kind":"CollectBlockerGoal","blockerType":"{}","amount":{}}})",
                       KindName(covers->blockerType), covers->amount);
  }
  // What is neither of the first two is taken for a score goal, so a new kind of goal needs its
  // branch above this line.
  return fmt::format(R"({{"kind":"ReachScoreGoal","score":{}}})", goal->As<ReachScoreGoal>()->score);
}

std::string RowsJson(const Level& level) {
  std::string rows;
  for (int y = 0; y < level.height; ++y) {
    // Tiles are stored row by row: with a width of 9, row 2 is the nine tiles from index 18 to 26.
    rows +=
        (y > 0 ? ",\n" : "") + Join(std::span(level.tiles).subspan(y * level.width, level.width), TileJson);
  }
  return rows;
}

}  // namespace

std::string LevelJson(const Level& level) {
  const auto color = [](ColorBlockType type) { return fmt::format(R"("{}")", KindName(type)); };
  const auto offer = [&](BoosterType type) {
    return fmt::format(R"("{}":{})", KindName(type), level.availableBoosters[type]);
  };
  // Arguments fill the placeholders by position, so a field added to the text needs its argument
  // at the same place. The run of braces at the end opens the boosters' object, takes its entries,
  // closes it and then closes the level.
  return fmt::format(R"({{"id":{},"width":{},"height":{},"tiles":[
{}],
"limitType":"{}","limit":{},"penalty":{},
"goals":[{}],
"availableColors":[{}],"score1":{},"score2":{},"score3":{},
"awardBoostersWithRemainingMoves":{},"awardedBoosterType":"{}","collectableChance":{},
"availableBoosters":{{{}}}}}
)",
                     level.id, level.width, level.height, RowsJson(level), KindName(level.limitType),
                     level.limit, level.penalty, Join(level.goals, GoalJson),
                     Join(level.availableColors, color), level.score1, level.score2, level.score3,
                     level.awardBoostersWithRemainingMoves, KindName(level.awardedBoosterType),
                     level.collectableChance, Join(kBoosterTypes, offer));
}

}  // namespace simmer::levels
