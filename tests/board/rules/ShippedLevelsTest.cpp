/*
 * Checks the level files that go with the game, both as data and in play. The data tests parse
 * each level and look at its goals, its outline, the order in which features appear and, for the
 * first twenty, the hand-drawn boards. The play tests let a bot look for a three-star win and then
 * make random moves, checking after each that the grid is still consistent. Random choices are
 * seeded with the level number, so a failure can be repeated.
 */
#include "board/rules/Blast.h"
#include "board/rules/Bot.h"
#include "board/rules/LevelFile.h"
#include "board/rules/Playthrough.h"
#include "board/rules/SketchedBoard.h"
#include "engine/core/ContentFiles.h"

namespace simmer::rules {
namespace {

std::string ReadResource(std::string_view path) {
  // Resource paths carry no extension; it is added here.
  return ContentFiles({ContentFiles::ProgramFolder() / "content"}).Read(std::string(path) + ".json");
}

Level ShippedLevel(int number) { return ParseLevel(ReadResource(LevelPath(number))); }

bool IsHole(const Level& level, int x, int y) {
  // The bounds are tested first, as the tile index would be invalid outside the board. Everything
  // outside counts as a hole.
  return x < 0 || y < 0 || x >= level.width || y >= level.height ||
         level.tiles[x + y * level.width].Is(BlockType::Empty);
}

/// The levels whose first-play hint introduces a kind.
const std::map<BlockType, int> kIntroductions = {{BlockType::Ball, 1},         {BlockType::Box1, 5},
                                                 {BlockType::Collectable, 17}, {BlockType::Mushroom, 32},
                                                 {BlockType::Pot, 63},         {BlockType::Shell, 93}};

/// The counters as they would stand if everything that the level starts with were cleared.
GameState Stock(const Level& level) {
  GameState stock;
  for (const LevelTile& tile : level.tiles) {
    // A booster tile holds no BlockType, so std::get would throw for it. Holes are counted like
    // other blocks, and a later test relies on that.
    if (!tile.IsBooster()) stock.Update_CollectedBlocks(std::get<BlockType>(tile.type), 1);
    ++stock.collectedBlockers[tile.blockerType];
  }
  return stock;
}

void CheckGoals(const Level& level) {
  constexpr int kPlenty = 1'000'000;
  GameState most = Stock(level);
  most.score = kPlenty;
  // Colours that can be dealt are unlimited, and so are collectables if they have any chance to
  // appear. Other kinds are limited to what the level starts with: a goal of 5 stones on a board
  // with 4 would fail here.
  for (const ColorBlockType color : level.availableColors) most.collectedBlocks[BlockOf(color)] = kPlenty;
  if (level.collectableChance > 0) most.collectedBlocks[BlockType::Collectable] = kPlenty;
  EXPECT_TRUE(level.AreGoalsComplete(most)) << "more is owed than can appear";
  EXPECT_EQ(most.collectedBlocks[BlockType::Block6], 0);
  EXPECT_EQ(most.collectedBlocks[BlockType::ColorBox_block6], 0);

  // A lambda can't be called with a bare type argument, so the goal kind is passed in as an empty
  // type_identity value.
  const auto count = [&]<class Kind>(std::type_identity<Kind>) {
    return std::ranges::count_if(level.goals,
                                 [](const auto& goal) { return goal->template As<Kind>() != nullptr; });
  };
  EXPECT_GE(count(std::type_identity<CollectBlockGoal>()), 1);
  // Score goals are left out of this limit of four.
  EXPECT_LE(std::ssize(level.goals) - count(std::type_identity<ReachScoreGoal>()), 4);
  EXPECT_TRUE(0 < level.score1 && level.score1 < level.score2 && level.score2 < level.score3);
}

void CheckIntroductions(const Level& level) {
  const GameState stock = Stock(level);
  for (const auto [kind, first] : kIntroductions) {
    const bool isGoal = std::ranges::any_of(level.goals, [&](const std::shared_ptr<const Goal>& goal) {
      return goal->As<CollectBlockGoal>() && goal->As<CollectBlockGoal>()->blockType == kind;
    });
    // Before its introduction a kind may be neither a goal nor on the board. In its own level it
    // must be a goal, and no booster may stand there at the start. Later levels are free: the pot
    // is barred from 1 to 62, required in 63 and optional from 64.
    if (level.id < first) EXPECT_FALSE(isGoal || stock.collectedBlocks[kind] > 0) << KindName(kind);
    if (level.id == first) EXPECT_TRUE(isGoal && std::ranges::none_of(level.tiles, &LevelTile::IsBooster));
  }
}

/// What the frame needs: no booster beside a hole or the edge, and no cells that meet at a corner only.
void CheckOutline(const Level& level) {
  for (int cell = 0; cell < std::ssize(level.tiles); ++cell) {
    const auto hole = [&](int dx, int dy) {
      return IsHole(level, cell % level.width + dx, cell / level.width + dy);
    };
    // Looks at the square of four cells with this one at its upper left. It fails when each
    // diagonal is alike but the two differ, as with used cells at upper left and lower right and
    // holes in the other two.
    EXPECT_FALSE(hole(0, 0) == hole(1, 1) && hole(1, 0) == hole(0, 1) && hole(0, 0) != hole(1, 0)) << cell;
    if (!level.tiles[cell].IsBooster()) continue;
    EXPECT_EQ(level.tiles[cell].blockerType, BlockerType::None);
    // Walks the three by three block round the booster: around = 5 gives dx 1 and dy 0, the cell
    // to the right.
    for (int around = 0; around < 9; ++around) EXPECT_FALSE(hole(around % 3 - 1, around / 3 - 1)) << cell;
  }
}

// Takes the level by value because it punches holes where the contents are random or a booster
// stands. If a group remains among the fixed pieces, no deal can take it away.
bool StartsWithAGroupWhateverIsDealt(Level level) {
  for (LevelTile& tile : level.tiles) {
    if (tile.Is(BlockType::RandomBlock) || tile.IsBooster()) tile.type = BlockType::Empty;
  }
  return BoardOf(level).Cells().HasMove();
}

bool HoldsEachPieceOnce(const Grid& grid) {
  std::vector<PieceId> ids;
  for (int cell = 0; cell < grid.Size(); ++cell) {
    if (grid[cell]) ids.push_back(grid[cell].id);
  }
  // Sorting brings equal ids together, so comparing neighbours is enough to find a repeat.
  std::ranges::sort(ids);
  return std::ranges::adjacent_find(ids) == ids.end();
}

/// No piece stands in two cells, and only cells under a fixed obstacle are vacant.
bool IsSound(const Grid& grid) {
  for (int x = 0; x < grid.Width(); ++x) {
    // Set by the first fixed obstacle from the top and kept to the end of the column, since
    // nothing can fall past it.
    bool sheltered = false;
    for (int cell = x; cell < grid.Size(); cell += grid.Width()) {
      if (!grid[cell] && !sheltered) return false;
      sheltered |= IsFixed(grid[cell].block);
    }
  }
  return HoldsEachPieceOnce(grid);
}

/// A move as the scene plays it: the pieces of earlier moves may go on falling between any two of its steps.
void PlayAmidFalls(Board& board, int cell, Chance& chance) {
  constexpr int kFallChance = 30;
  const auto meanwhile = [&] {
    if (chance.Percent(kFallChance)) board.ApplyGravity();
    if (chance.Percent(kFallChance)) board.CheckForCollectables();
  };
  if (!board.Cells()[cell].isBooster) {
    // The group is taken before the falls, so ClearGroup has to find pieces that may have moved or
    // left since.
    const PieceList group = board.Cells().GetMatches(cell);
    meanwhile();
    board.ClearGroup(group);
    return;
  }
  Blast blast(board, cell);
  // A combination needs Combine, its conversions and Detonate before its targets can be destroyed.
  // A booster on its own goes straight to the targets.
  if (blast.IsCombination()) {
    meanwhile();
    blast.Combine();
    for (int i = 0; i < std::ssize(blast.Conversions()); ++i) {
      blast.Convert(i);
      meanwhile();
    }
    blast.Detonate();
  }
  for (int i = 0; i < std::ssize(blast.Targets()); ++i) {
    blast.Destroy(i);
    meanwhile();
  }
  blast.Finish();
}

TEST(ShippedLevelsTest, AreWellFormedAndAllDifferent) {
  std::set<std::string> boards;
  for (int number = 1; number <= kLevelFileCount; ++number) {
    SCOPED_TRACE(number);
    const std::string text = ReadResource(LevelPath(number));
    const Level level = ParseLevel(text);
    // Compares the tiles alone, since whole files would differ by their id anyway. This needs
    // "tiles" to come before "limitType" in the text.
    EXPECT_TRUE(
        boards.insert(text.substr(text.find("tiles"), text.find("limitType") - text.find("tiles"))).second);
    EXPECT_EQ(level.id, number);
    EXPECT_LE(std::max(level.width, level.height), 9);
    EXPECT_THAT(level.availableBoosters.values, testing::Each(false));
    EXPECT_TRUE(StartsWithAGroupWhateverIsDealt(level));
    CheckGoals(level);
    CheckIntroductions(level);
    CheckOutline(level);
  }
  EXPECT_GT(ShippedLevel(1).limit, 20);
}

/// The boards that tools/levels/handmade.txt draws, by level number.
std::map<int, Sketch> HandmadeBoards() {
  // Every preset builds in build/<preset>.
  const ContentFiles project({ContentFiles::ProgramFolder().parent_path().parent_path()});
  std::istringstream lines(project.Read("tools/levels/handmade.txt"));
  std::map<int, Sketch> boards;
  // Points into the map. That stays valid while boards are added, because std::map doesn't move
  // its elements.
  Sketch* board = nullptr;
  for (std::string line; std::getline(lines, line);) {
    // A "level" line opens a board and indented lines add rows to it. Other lines are ignored, as
    // are rows before the first "level" line.
    if (line.starts_with("level ")) {
      board = &boards[std::stoi(line.substr(6))];
    } else if (board && line.starts_with("  ")) {
      std::erase(line, ' ');
      board->push_back(line);
    }
  }
  return boards;
}

TEST(ShippedLevelsTest, TheFirstTwentyAreTheBoardsShapedByHand) {
  const std::map<int, Sketch> handmade = HandmadeBoards();
  for (int number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(handmade.contains(number));
    Level drawn;
    LayTiles(drawn, handmade.at(number));
    const Level shipped = ShippedLevel(number);
    // The sizes must agree before the tiles are compared, or the index could run past the shipped
    // tiles.
    ASSERT_EQ(std::tie(shipped.width, shipped.height), std::tie(drawn.width, drawn.height));
    for (int cell = 0; cell < std::ssize(drawn.tiles); ++cell) {
      EXPECT_EQ(shipped.tiles[cell].type, drawn.tiles[cell].type) << cell;
      EXPECT_EQ(shipped.tiles[cell].blockerType, drawn.tiles[cell].blockerType) << cell;
    }
  }
}

TEST(ShippedLevelsTest, BringInEveryOtherFeatureBetweenTheFirstIntroductionAndTheLast) {
  const auto featuresOf = [](const Level& level) {
    const GameState stock = Stock(level);
    const auto hasGoal = [&](auto isKind) { return std::ranges::any_of(level.goals, isKind); };
    return std::map<std::string, bool>{
        {"ice", stock.collectedBlockers[BlockerType::Ice] > 0},
        {"stone", stock.collectedBlocks[BlockType::Stone] > 0},
        {"colour box", stock.collectedBlocks[BlockType::ColorBox_block1] > 0},
        {"hole", stock.collectedBlocks[BlockType::Empty] > 0},
        {"time limit", level.limitType == LimitType::Time},
        {"penalty", level.penalty > 0},
        {"score goal", hasGoal([](const auto& goal) { return goal->template As<ReachScoreGoal>(); })},
        {"ice goal", hasGoal([](const auto& goal) { return goal->template As<CollectBlockerGoal>(); })}};
  };
  // Starts from level 1, which must have none of the features, and collects over levels 2 to 92,
  // just before the shell arrives. By then each feature must have been seen at least once.
  auto met = featuresOf(ShippedLevel(1));
  EXPECT_THAT(met, testing::Each(testing::Pair(testing::_, false)));
  for (int number = 2; number < kIntroductions.at(BlockType::Shell); ++number) {
    for (const auto& [feature, isThere] : featuresOf(ShippedLevel(number))) met[feature] |= isThere;
  }
  EXPECT_THAT(met, testing::Each(testing::Pair(testing::_, true)));
}

/// The levels in fifths, so that they can be played side by side.
class ShippedLevelsPlayTest : public testing::TestWithParam<int> {
 protected:
  const GameConfiguration config_ = ParseGameConfiguration(ReadResource(kGameConfigurationPath));
};
constexpr int kBatch = 50;
// Starts at 1, 51, 101, 151 and 201 for 250 files. The file count has to stay a multiple of
// kBatch, or the last batch would run past it.
INSTANTIATE_TEST_SUITE_P(, ShippedLevelsPlayTest, testing::Range(1, kLevelFileCount, kBatch));

TEST_P(ShippedLevelsPlayTest, TheBotWinsEachWithThreeStarsAndRandomPlayKeepsItSound) {
  constexpr int kTries = 150;
  constexpr int kLeastAwardPerMove = 600;
  for (int number = GetParam(); number < GetParam() + kBatch; ++number) {
    const Level level = ShippedLevel(number);
    const auto wins = [&](int seed) {
      const Playthrough game = PlayLevel(level, config_, seed, MovesAllowed(level));
      // Moves left over count as points at the least award each: 3 moves left add 1800. A timed
      // level gets no such addition.
      const int movesLeft = level.limitType == LimitType::Moves ? level.limit - game.moves : 0;
      return game.end == Playthrough::End::Won &&
             level.StarsFor(game.score + movesLeft * kLeastAwardPerMove) == 3;
    };
    // Stops at the first seed that wins, so the full 150 tries are spent just on a level that
    // can't be won this way.
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, kTries), wins)) << "level " << number;

    Board board(level, config_, number);
    Chance chance(number);
    for (int move = 0; move < 80; ++move) {
      // Without a move the prop box turns colour blocks into boosters, which can be tapped on
      // their own. The extra chance brings boosters into play on other boards too.
      if (!board.Cells().HasMove() || chance.Percent(10)) board.OpenPropBox();
      Settle(board);
      if (board.Cells().HasMove()) PlayMove(board, RandomMove(board.Cells(), chance));
      // Vacant cells outside a shelter fail this check, so it counts on PlayMove to leave the
      // board settled.
      ASSERT_TRUE(IsSound(board.Cells())) << "level " << number << ", move " << move;
    }
  }
}

TEST_P(ShippedLevelsPlayTest, MovesMadeWhileEarlierOnesStillFallKeepItSound) {
  constexpr int kMoves = 60;
  for (int number = GetParam(); number < GetParam() + kBatch; ++number) {
    Board board(ShippedLevel(number), config_, number);
    Chance chance(number);
    for (int move = 0; move < kMoves; ++move) {
      // Pieces may still be hanging from the last move, so the board settles before it is judged
      // to have no move.
      if (!board.Cells().HasMove()) Settle(board);
      if (!board.Cells().HasMove() || chance.Percent(5)) board.OpenPropBox();
      if (chance.Percent(5)) board.Hammer(chance.Below(board.Cells().Size()));
      if (chance.Percent(3)) board.Reshuffle();
      // The hammer or the reshuffle may have taken the last move, so there may be no cell to play.
      if (const int cell = RandomMove(board.Cells(), chance); cell != kNoCell)
        PlayAmidFalls(board, cell, chance);
      // Vacant cells are normal while pieces fall, so just the ids are checked here. The stricter
      // check has to wait until the board has settled.
      ASSERT_TRUE(HoldsEachPieceOnce(board.Cells())) << "level " << number << ", move " << move;
      if (chance.Percent(50)) {
        Settle(board);
        ASSERT_TRUE(IsSound(board.Cells())) << "level " << number << ", move " << move;
      }
    }
  }
}

TEST(BotTest, KnowsNothingOfThePiecesToCome) {
  const Board board = BoardOf(ShippedLevel(40));
  for (int seed = 0; seed < 10; ++seed) {
    Board other = board;
    // The copy has the same pieces but deals different ones later. A bot that looked ahead at the
    // real deal could choose differently.
    other.Reseed(seed);
    EXPECT_EQ(Bot().ChooseCell(other), Bot().ChooseCell(board));
  }
  // The iced 1s form a group with cell 0, the one cell in it that takes a tap. In the next board
  // the iced pair stands alone, so there is nothing to choose.
  EXPECT_EQ(Bot().ChooseCell(SketchedBoard({"12", "ii"})), 0);
  EXPECT_EQ(Bot().ChooseCell(SketchedBoard({"23", "ii"})), std::nullopt);
}

}  // namespace
}  // namespace simmer::rules
