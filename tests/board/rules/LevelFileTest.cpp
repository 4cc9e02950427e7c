/*
 * Checks how level and configuration texts are parsed and how level numbers map to files. One
 * complete level serves both as the good example and as the base for faults, each made by swapping
 * a single piece of its text. Faulty input has to throw a LevelFileError whose message names the
 * member at fault.
 */
#include <gmock/gmock.h>

#include "board/rules/LevelFile.h"

namespace simmer {
namespace {

// The fault test searches this text for exact fragments, so a change in spacing or values here has
// to be matched there.
constexpr std::string_view kLevel = R"({"id":7,"width":2,"height":1,"tiles":[
  {"kind":"BlockTile","type":"Ball","blockerType":"Ice"},{"kind":"BoosterTile","type":"Dynamite","blockerType":"None"}],
  "limitType":"Time","limit":90,"penalty":5,"score1":10,"score2":20,"score3":30,"collectableChance":40,
  "goals":[{"kind":"CollectBlockGoal","blockType":"Ball","amount":8},{"kind":"ReachScoreGoal","score":500},
           {"kind":"CollectBlockerGoal","blockerType":"Ice","amount":1}],
  "availableColors":["ColorBlock2"],
  "availableBoosters":{"HorizontalBomb":false,"VerticalBomb":false,"Dynamite":true,"ColorBomb":false}})";

TEST(LevelFileTest, ReadsALevel) {
  const Level level = ParseLevel(kLevel);
  EXPECT_TRUE(level.tiles[0].Is(BlockType::Ball));
  EXPECT_EQ(level.tiles[0].blockerType, BlockerType::Ice);
  EXPECT_EQ(std::get<BoosterType>(level.tiles[1].type), BoosterType::Dynamite);
  EXPECT_EQ(level.limitType, LimitType::Time);
  EXPECT_EQ(level.goals[0]->ToString(), "Collect 8 Ball");
  EXPECT_EQ(level.goals[1]->ToString(), "Reach 500 points");
  EXPECT_EQ(level.goals[2]->ToString(), "Collect 1 Ice");
  EXPECT_TRUE(level.goals[1]->IsComplete({.score = 500}));
  EXPECT_FALSE(level.goals[1]->IsComplete({.score = 499}));
  EXPECT_TRUE(level.availableBoosters[BoosterType::Dynamite]);
  // The thresholds are 10, 20 and 30 and are inclusive: 9 earns no star, while 20 earns the
  // second.
  EXPECT_EQ(level.StarsFor(9), 0);
  EXPECT_EQ(level.StarsFor(20), 2);
}

TEST(LevelFileTest, AFaultNamesItsMember) {
  // Each row holds the fragment to find, its replacement and what the message must contain. A
  // width of 3 is reported under "tiles", because two tiles no longer fill the board. 4294967298
  // is 2^32 + 2 and would pass as the correct width of 2 if it were cut to 32 bits.
  const std::array<std::string_view, 3> faults[] = {
      {R"("width":2)", R"("width":3)", "tiles"},
      {R"("width":2)", R"("width":4294967298)", "width"},
      {R"("height":1)", R"("height":0)", "height"},
      {R"(["ColorBlock2"])", "[]", "availableColors"},
      {R"("type":"Ball")", R"("type":"Bell")", "tiles[0].type"},
      {"BoosterTile", "OtherTile", "tiles[1].kind"},
      {"ReachScoreGoal", "OtherGoal", "goals[1].kind"},
      {R"("amount":8)", R"("amount":"8")", "goals[0].amount"},
      {R"("Dynamite":true,)", "", "availableBoosters.Dynamite"},
      {"}}", "", "parse error"},
  };
  for (const auto& [good, bad, named] : faults) {
    std::string text(kLevel);
    // Replaces the first match in a fresh copy. A fragment that isn't found makes replace throw
    // std::out_of_range, so a stale row can't pass unnoticed.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { ParseLevel(text); }, testing::ThrowsMessage<LevelFileError>(testing::HasSubstr(named)));
  }
}

TEST(LevelFileTest, TheConfigurationKeepsItsDefaultsAndTheFirstOverrideWins) {
  const GameConfiguration config =
      ParseGameConfiguration(R"({"defaultTileScore":5,"boosterNeededMatches":{"Dynamite":7},
    "tileScoreOverrides":[{"kind":"BlockScore","type":"Block2","score":1},{"kind":"BlockScore","type":"Block2","score":2},
                          {"kind":"BlockerScore","type":"Ice","score":3}]})");
  EXPECT_EQ(config.GetScore(BlockType::Block2), 1);
  EXPECT_EQ(config.GetBlockerScore(BlockerType::Ice), 3);
  // No override names this booster, so the default tile score applies.
  EXPECT_EQ(config.GetScore(BoosterType::VerticalBomb), 5);
  // Just the dynamite's number was given; the other three keep their defaults.
  EXPECT_THAT(config.boosterNeededMatches.values, testing::ElementsAre(5, 5, 7, 9));
  // An unknown booster name is an error and is not skipped.
  EXPECT_THROW(ParseGameConfiguration(R"({"boosterNeededMatches":{"Firework":3}})"), LevelFileError);
}

TEST(LevelFileTest, LevelsPastTheLastFileGoRound) {
  // Past 250 the files 51 to 250 repeat, a round of 200. For 777, (777 - 251) % 200 is 126, and 51
  // + 126 gives 177.
  for (const auto [number, file] :
       {std::pair{1, 1}, {250, 250}, {251, 51}, {450, 250}, {451, 51}, {777, 177}}) {
    EXPECT_EQ(LevelPath(number), "Levels/" + std::to_string(file));
  }
}

}  // namespace
}  // namespace simmer
