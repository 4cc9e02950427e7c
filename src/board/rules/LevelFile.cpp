/*
 * Turns the JSON text of levels and of the game configuration into plain structures, checking each
 * member as it is read. The text is parsed into a tree, and `Member` wraps one node of it together
 * with its path. Indexing or listing a `Member` makes further ones with longer paths, and the Read
 * functions assemble these into tiles, goals and settings. The first problem ends the reading with
 * a `LevelFileError` that names the place, so a caller gets a complete result or none.
 */
#include "board/rules/LevelFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace simmer {
namespace {

using Json = nlohmann::json;

constexpr int kFirstRepeatedLevel = 51;
// The largest board has 20 x 20 = 400 cells, which fits the 512 that `Reached` keeps on the stack.
// Raise the two together.
constexpr int kLongestSide = 20;
// Far enough below the limit of a 32-bit int, about 2,147 million, that some twenty such numbers
// can be added without overflow.
constexpr int kLargestNumber = 100'000'000;
constexpr int kPercent = 100;

/// A JSON value that knows its place in the file, so that every complaint can name it.
class Member {
 public:
  // Keeps a reference to the JSON node, not a copy, so the parsed tree must outlive every `Member`
  // made from it.
  Member(const Json& value, std::string path) : value_(value), path_(std::move(path)) {}

  // Marked as not returning, so functions that end in a failure need no return value after it.
  [[noreturn]] void Fail(std::string_view problem) const {
    throw LevelFileError(fmt::format("{}: {}", path_.empty() ? "the file" : path_, problem));
  }

  Member operator[](std::string_view key) const {
    const std::string path = fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key);
    // The complaint comes from a `Member` with the longer path, so it reads "tiles[3].kind: is
    // missing" and does not blame the parent. The test is also needed because indexing a constant
    // JSON object by an absent key is undefined.
    if (!Has(key)) Member(value_, path).Fail("is missing");
    return {value_[key], path};
  }

  // The type asked for selects the `ReadInto` overload, which does the checking: a number, a flag,
  // a text, a map or the name of a kind.
  template <class Value>
  Value As() const {
    Value value{};
    ReadInto(value);
    return value;
  }

  int Between(int least, int most) const {
    // The range is compared as double, before the conversion to int, because a number such as
    // 3000000000 would not survive that conversion and might then pass. A number written as 3.0 is
    // refused, being no integer in JSON terms.
    if (!value_.is_number_integer() || value_.get<double>() < least || value_.get<double>() > most) {
      Fail(fmt::format("must be a whole number from {} to {}", least, most));
    }
    return value_.get<int>();
  }

  /// Leaves `value` at its default when the member is absent.
  template <class Value>
  void Optional(std::string_view key, Value& value) const {
    // A member that is present but null is not absent: it goes to `ReadInto` and fails there.
    if (Has(key)) (*this)[key].ReadInto(value);
  }

  // `read` may be a function that takes a `Member` or a pointer to a member function such as
  // `&Member::As<ColorBlockType>`; `std::invoke` calls either.
  template <class Read>
  auto List(Read read) const {
    if (!value_.is_array()) Fail("must be a list");
    std::vector<std::invoke_result_t<Read, Member>> list;
    for (const Json& entry : value_) {
      // The list grows by one per entry, so its size before the push is the index of the current
      // entry: the first is "tiles[0]".
      list.push_back(std::invoke(read, Member(entry, fmt::format("{}[{}]", path_, list.size()))));
    }
    return list;
  }

  // Asking a list or a number for a key fails at once, so a value of the wrong shape is not
  // mistaken for one with nothing in it.
  bool Has(std::string_view key) const {
    if (!value_.is_object()) Fail("must be an object");
    return value_.contains(key);
  }

  [[noreturn]] void FailAsUnknown() const { Fail("unknown kind " + value_.dump()); }

 private:
  void ReadInto(int& value) const { value = Between(-kLargestNumber, kLargestNumber); }
  void ReadInto(bool& value) const { value = Checked(value_.is_boolean(), "true or false").get<bool>(); }
  void ReadInto(float& value) const { value = Checked(value_.is_number(), "a number").get<float>(); }
  void ReadInto(std::string& value) const {
    value = Checked(value_.is_string(), "a text").get<std::string>();
  }

  void ReadInto(BoosterMap<int>& map) const {
    // Boosters that the file leaves out keep the amounts already in `map`.
    for (const BoosterType type : kBoosterTypes) Optional(KindName(type), map[type]);
    // Reads each key as if it were a booster's name and drops the result, so that a misspelt key
    // fails; the loop above would pass over it in silence.
    for (const auto& entry : value_.items()) Member(Json(entry.key()), path_).As<BoosterType>();
  }

  template <class Kind>
    requires std::is_enum_v<Kind>
  void ReadInto(Kind& kind) const {
    // The value of `kind` does not matter here, as its type picks the table. The index of the name
    // found becomes the new value: "Block3" stands at index 2, which is `BlockType::Block3`.
    const auto names = KindNames(kind);
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) FailAsUnknown();
    kind = static_cast<Kind>(found - names.begin());
  }

  // Returns the value so that check and conversion fit in one expression. The check has to come
  // first, or the library's own exception would escape without a path.
  const Json& Checked(bool holds, std::string_view expected) const {
    if (!holds) Fail(fmt::format("must be {}", expected));
    return value_;
  }

  const Json& value_;
  std::string path_;
};

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // Translates the library's exception, so callers have one type to catch for bad syntax and bad
    // content alike.
    throw LevelFileError(error.what());
  }
}

LevelTile ReadTile(const Member& entry) {
  LevelTile tile;
  // Read ahead of the kind because both sorts of tile may lie under ice.
  entry.Optional("blockerType", tile.blockerType);
  const auto kind = entry["kind"].As<std::string>();
  if (kind == "BlockTile") return {entry["type"].As<BlockType>(), tile.blockerType};
  if (kind == "BoosterTile") return {entry["type"].As<BoosterType>(), tile.blockerType};
  entry["kind"].FailAsUnknown();
}

std::shared_ptr<const Goal> ReadGoal(const Member& entry) {
  const auto kind = entry["kind"].As<std::string>();
  // Reads on demand, so a goal must have the members of its own kind and no others. Negative
  // amounts are refused.
  const auto count = [&](std::string_view key) { return entry[key].Between(0, kLargestNumber); };
  if (kind == "ReachScoreGoal") return std::make_shared<ReachScoreGoal>(count("score"));
  if (kind == "CollectBlockGoal") {
    return std::make_shared<CollectBlockGoal>(entry["blockType"].As<BlockType>(), count("amount"));
  }
  if (kind == "CollectBlockerGoal") {
    return std::make_shared<CollectBlockerGoal>(entry["blockerType"].As<BlockerType>(), count("amount"));
  }
  entry["kind"].FailAsUnknown();
}

void ReadBoard(const Member& file, Level& level) {
  level.width = file["width"].Between(1, kLongestSide);
  level.height = file["height"].Between(1, kLongestSide);
  level.tiles = file["tiles"].List(ReadTile);
  // The tiles are addressed as x + y * width, so their number must match exactly: a 9 x 9 board
  // needs 81 entries, holes included.
  if (std::ssize(level.tiles) != level.width * level.height) {
    file["tiles"].Fail(
        fmt::format("{} entries for a board of {} x {}", level.tiles.size(), level.width, level.height));
  }
  level.availableColors = file["availableColors"].List(&Member::As<ColorBlockType>);
  // New blocks draw their colour from this list. Duplicates are kept, since they weight the draw.
  if (level.availableColors.empty()) file["availableColors"].Fail("needs at least one colour");
  // Goes through `Between` because `Optional` would accept numbers beyond a percentage.
  if (file.Has("collectableChance")) level.collectableChance = file["collectableChance"].Between(0, kPercent);
}

TileScoreOverride ReadScoreOverride(const Member& entry) {
  const auto kind = entry["kind"].As<std::string>();
  const int score = entry["score"].As<int>();
  if (kind == "BlockScore") return {entry["type"].As<BlockType>(), score};
  if (kind == "BlockerScore") return {entry["type"].As<BlockerType>(), score};
  if (kind == "BoosterScore") return {entry["type"].As<BoosterType>(), score};
  entry["kind"].FailAsUnknown();
}

ResolutionOverride ReadResolution(const Member& entry) {
  // All five members are required. Braces evaluate from left to right, so the first one missing in
  // this order is reported.
  return {entry["name"].As<std::string>(), entry["width"].As<int>(), entry["height"].As<int>(),
          entry["zoomLevel"].As<float>(), entry["canvasScalingMatch"].As<float>()};
}

IapItem ReadIapItem(const Member& entry) {
  IapItem item;
  entry.Optional("storeId", item.storeId);
  entry.Optional("numCoins", item.numCoins);
  return item;
}

/// The members that the kit's file carries and no rule reads.
void ReadKitSettings(const Member& file, GameConfiguration& config) {
  file.Optional("timeToNextLife", config.timeToNextLife);
  file.Optional("livesRefillCost", config.livesRefillCost);
  file.Optional("extraMovesCost", config.extraMovesCost);
  file.Optional("extraTimeCost", config.extraTimeCost);
  file.Optional("defaultZoomLevel", config.defaultZoomLevel);
  file.Optional("defaultCanvasScalingMatch", config.defaultCanvasScalingMatch);
  file.Optional("adsGameIdIos", config.adsGameIdIos);
  file.Optional("adsGameIdAndroid", config.adsGameIdAndroid);
  file.Optional("adsTestMode", config.adsTestMode);
  file.Optional("rewardedAdCoins", config.rewardedAdCoins);
  if (file.Has("resolutionOverrides"))
    config.resolutionOverrides = file["resolutionOverrides"].List(ReadResolution);
  if (file.Has("iapItems")) config.iapItems = file["iapItems"].List(ReadIapItem);
}

}  // namespace

std::string LevelPath(int number) {
  // Files 51 to 250 make a round of 200. Level 251 gives 51 + 200 % 200 = 51, level 300 gives 51 +
  // 249 % 200 = 100, and level 450 gives 250 again.
  constexpr int kRound = kLevelFileCount - kFirstRepeatedLevel + 1;
  if (number > kLevelFileCount) number = kFirstRepeatedLevel + (number - kFirstRepeatedLevel) % kRound;
  return fmt::format("Levels/{}", number);
}

Level ParseLevel(std::string_view json) {
  const Json root = ParseJson(json);
  // `root` has to be a named variable that lives as long as `file`, which refers to it. The empty
  // path makes a complaint about the root speak of "the file".
  const Member file(root, "");
  Level level;
  file.Optional("id", level.id);
  ReadBoard(file, level);
  file.Optional("limitType", level.limitType);
  level.limit = file["limit"].Between(0, kLargestNumber);
  file.Optional("penalty", level.penalty);
  level.goals = file["goals"].List(ReadGoal);
  file.Optional("score1", level.score1);
  file.Optional("score2", level.score2);
  file.Optional("score3", level.score3);
  file.Optional("awardBoostersWithRemainingMoves", level.awardBoostersWithRemainingMoves);
  file.Optional("awardedBoosterType", level.awardedBoosterType);
  for (const BoosterType type : kBoosterTypes) {
    // Indexing, unlike `Optional`, makes all four boosters compulsory: a level has to say yes or
    // no to each.
    level.availableBoosters[type] = file["availableBoosters"][KindName(type)].As<bool>();
  }
  return level;
}

// No member is compulsory, so an empty object yields the defaults of `GameConfiguration`. Members
// that are present are still checked.
GameConfiguration ParseGameConfiguration(std::string_view json) {
  const Json root = ParseJson(json);
  const Member file(root, "");
  GameConfiguration config;
  file.Optional("maxLives", config.maxLives);
  file.Optional("initialCoins", config.initialCoins);
  file.Optional("numExtraMoves", config.numExtraMoves);
  file.Optional("numExtraTime", config.numExtraTime);
  file.Optional("defaultTileScore", config.defaultTileScore);
  if (file.Has("tileScoreOverrides"))
    config.tileScoreOverrides = file["tileScoreOverrides"].List(ReadScoreOverride);
  file.Optional("boosterNeededMatches", config.boosterNeededMatches);
  file.Optional("ingameBoosterAmount", config.ingameBoosterAmount);
  file.Optional("ingameBoosterCost", config.ingameBoosterCost);
  ReadKitSettings(file, config);
  return config;
}

}  // namespace simmer
