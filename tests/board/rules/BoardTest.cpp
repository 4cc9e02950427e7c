/*
 * Checks the board's rules one at a time: finding and clearing groups, obstacles, earned boosters,
 * falling, collectables, hints and the helper items. Each test draws a small board, acts on it and
 * compares the events, the counters or the picture. Clearing and falling are separate steps, so a
 * cleared cell stays vacant until ApplyGravity or Settle. Sketched boards refill with 1s, which
 * makes the pictures after a fall predictable.
 */
#include <array>
#include <numeric>

#include "board/rules/BlastAreas.h"
#include "board/rules/Board.h"
#include "board/rules/SketchedBoard.h"

namespace simmer::rules {
namespace {

using enum Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Clears the group round a cell without letting anything fall, so that cell numbers still hold for
// the next tap.
Report Tap(Board& board, int cell) { return board.ClearGroup(board.Cells().GetMatches(cell)); }

TEST(BoardTest, AGroupIsClearedDepthFirstAndALoneBlockIsNoMove) {
  Board board = SketchedBoard({"212", "113", "312"});
  EXPECT_FALSE(Clear(board, 0));
  const Report report = Tap(board, 4);
  // From cell 4 the search goes up to 1, down to 7 and then left to 3.
  EXPECT_THAT(CellsOf(report, Broken), ElementsAre(4, 1, 7, 3));
  EXPECT_EQ(report.cell, 4);
  EXPECT_EQ(report.score, 4 * kTileScore);
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Block1], 4);
}

TEST(BoardTest, ObstaclesTakeOneHitFromEachClearBesideThem) {
  struct Case {
    char mark;
    int clears;
    int breakScore;
  };
  for (const auto [mark, clears, breakScore] : {Case{'o', 1, kTileScore},
                                                {'s', 1, kTileScore},
                                                {'x', 1, kTileScore},
                                                {'y', 2, kTileScore},
                                                {'z', 3, kTileScore},
                                                {'A', 1, kTileScore},
                                                {'m', 2, 0},
                                                {'h', 2, 0}}) {
    SCOPED_TRACE(mark);
    // The obstacle touches two of the three 1s, yet one clear counts as a single hit.
    Board board = SketchedBoard({"11", std::string("1") + mark});
    // Read before the first clear, because the cell holds something else once the obstacle breaks.
    const BlockType kind = board.Cells()[3].block;
    for (int clear = 1; clear <= clears; ++clear) {
      EXPECT_EQ(Tap(board, 0).score, 3 * kTileScore + (clear == clears ? breakScore : 0));
      EXPECT_EQ(board.State().collectedBlocks[kind], clear == clears ? 1 : 0);
      // Deals the three 1s again for the next clear.
      Settle(board);
    }
  }
}

TEST(BoardTest, SomeNeighboursIgnoreAClearAndAnyBoxCountsForAllBoxes) {
  Board board = SketchedBoard({"1111", "Bpfx"});
  Tap(board, 0);
  EXPECT_THAT(Picture(board), ElementsAre("    ", "Bpf "));
  // The single x that broke counts towards goals for either kind of box.
  EXPECT_TRUE(CollectBlockGoal(BlockType::Box, 1).IsComplete(board.State()));
  EXPECT_TRUE(CollectBlockGoal(BlockType::Box2, 1).IsComplete(board.State()));
}

TEST(BoardTest, IceRefusesTapsButBreaksWithItsOwnBlockOnly) {
  Board board = SketchedBoard({"1i22i"});
  EXPECT_FALSE(board.Cells().TakesTaps(1));
  // Both iced blocks lie beside the cleared 2s and keep their ice.
  EXPECT_THAT(CellsOf(Tap(board, 2), IceBroken), IsEmpty());
  const Report report = Tap(board, 0);
  EXPECT_THAT(CellsOf(report, IceBroken), ElementsAre(1));
  // Two blocks and the ice score one tile each.
  EXPECT_EQ(report.score, 3 * kTileScore);
  EXPECT_EQ(board.State().collectedBlockers[BlockerType::Ice], 1);
}

TEST(BoardTest, AShellClosesWhenTheNextClearPassesItBy) {
  Board board = SketchedBoard({"11h22", "33_44"});
  EXPECT_THAT(CellsOf(Tap(board, 0), ShellOpened), ElementsAre(2));
  // The 3s in cells 5 and 6 don't touch the shell, so it closes and the clear after this one has
  // to open it anew. Two clears in a row beside it would have broken it.
  EXPECT_THAT(CellsOf(Tap(board, 5), ShellClosed), ElementsAre(2));
  EXPECT_THAT(CellsOf(Tap(board, 3), ShellOpened), ElementsAre(2));
}

TEST(BoardTest, LargeGroupsEarnBoostersInTheTappedCell) {
  const auto earned = [](int size, int seed) {
    Board board = BoardOf(SketchedLevel({std::string(size, '4')}), seed);
    Tap(board, 2);
    return board.Cells()[2];
  };
  // Four blocks earn nothing, so the tapped cell is left vacant.
  EXPECT_FALSE(earned(4, 1));
  std::set<std::string_view> rockets;
  for (int seed = 0; seed < 20; ++seed) rockets.insert(earned(5, seed).Name());
  // The direction depends on the seed. The set drops repeats and sorts the names, so the order of
  // the seeds has no effect.
  EXPECT_THAT(rockets, ElementsAre("HorizontalBomb", "VerticalBomb"));
  EXPECT_TRUE(earned(8, 1).Is(BoosterType::Dynamite));
  EXPECT_TRUE(earned(9, 1).Is(BoosterType::ColorBomb));
  EXPECT_EQ(earned(9, 1).color, ColorBlockType::ColorBlock4);
}

TEST(BoardTest, ThePreviewNamesTheLastBoosterReachedEvenIfAnotherIsEarned) {
  // The numbers needed are for the horizontal rocket, the vertical rocket, the dynamite and the
  // colour bomb, in that order. Five 1s reach the first and the last: the preview shows the colour
  // bomb, the tap earns the rocket. The single 3 gets no preview.
  Board board(SketchedLevel({"11111", "22223"}), {.boosterNeededMatches = {{5, 9, 9, 3}}}, 1);
  const auto previews = board.Previews();
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previews[0].booster, BoosterType::ColorBomb);
  EXPECT_EQ(previews[1].pieces.size(), 4u);
  Tap(board, 0);
  EXPECT_TRUE(board.Cells()[0].Is(BoosterType::HorizontalBomb));
}

TEST(BoardTest, PiecesFallThroughHolesButNotPastFixedObstacles) {
  Board board = SketchedBoard({"342", "_z2", "232", "22_"});
  board.ClearGroup(board.Cells().GetMatches(2));
  board.ClearGroup(board.Cells().GetMatches(6));
  const Report report = board.ApplyGravity();
  // The 3 in the first column falls past the hole to the bottom row. Under the z, the 3 of the
  // middle column drops one cell and leaves a vacancy that nothing can refill.
  EXPECT_THAT(Picture(board), ElementsAre("141", "_z1", "1 1", "33_"));
  std::vector<std::pair<int, int>> drops;
  for (const Event& event : report.events) {
    if (event.kind == Dropped) drops.emplace_back(event.cell, event.from);
  }
  // A column's new pieces are numbered from the lowest up: in the last column cell 8 gets 1, cell
  // 5 gets 2 and cell 2 gets 3.
  EXPECT_EQ(drops, (decltype(drops){{0, 2}, {6, 1}, {2, 3}, {5, 2}, {8, 1}}));
}

TEST(BoardTest, EveryColumnOfAWideBoardRefillsAndACellUnderABoxOnceItBreaks) {
  constexpr int kWidth = 70;
  constexpr std::array kColumns = {1, kWidth - 3};
  Sketch rows(3, std::string(kWidth, '_'));
  for (const int x : kColumns) {
    rows[0][x] = '3';
    rows[1][x] = 'y';
    rows[2][x] = rows[2][x + 1] = '2';
  }
  Board board = SketchedBoard(rows);
  const auto column = [&](int x) {
    std::string marks;
    for (const std::string& row : Picture(board)) marks += row[x];
    return marks;
  };
  for (const int x : kColumns) Tap(board, board.Cells().CellAt(x, 2));
  Settle(board);
  for (const int x : kColumns) {
    SCOPED_TRACE(x);
    // The y has taken one of its two hits and still shelters the cell below. The next column has
    // just holes above, so it refills.
    EXPECT_EQ(column(x), "3y ");
    EXPECT_EQ(column(x + 1), "__1");
  }
  // The second hit breaks the y; the 3 then falls to the bottom and two new 1s follow.
  for (const int x : kColumns) board.Hammer(board.Cells().CellAt(x, 1));
  Settle(board);
  for (const int x : kColumns) EXPECT_EQ(column(x), "113") << x;
}

TEST(BoardTest, AGroupIsFoundAgainAfterItsPiecesFellOrLeft) {
  Board board = SketchedBoard({"222", "334"});
  const PieceList group = board.Cells().GetMatches(0);
  board.Hammer(2);
  Tap(board, 3);
  board.ApplyGravity();
  const Report report = board.ClearGroup(group);
  // One 2 was hammered away and the others fell from cells 0 and 1 to 3 and 4. The old list still
  // finds them, and two are enough to clear.
  EXPECT_THAT(CellsOf(report, Broken), ElementsAre(3, 4));
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Block2], 3);
}

TEST(BoardTest, SearchesListEachCellOnceOnABoardLargerThanAnyLevel) {
  Sketch rows(20, std::string(30, '1'));
  rows.back().back() = '@';
  const Board board = SketchedBoard(rows);
  const int last = board.Cells().Size() - 1;
  // Sorting removes the search order but keeps repeats, so a cell listed twice would fail the
  // comparison.
  const auto cells = [](PieceList pieces) {
    std::vector<int> sorted;
    for (const PieceRef piece : pieces) sorted.push_back(piece.cell);
    std::ranges::sort(sorted);
    return sorted;
  };
  std::vector<int> every(board.Cells().Size());
  std::iota(every.begin(), every.end(), 0);

  const PieceList group = board.Cells().GetMatches(last - 1);
  EXPECT_EQ(group.front().cell, last - 1);
  EXPECT_EQ(cells(group), std::vector(every.begin(), every.end() - 1));
  // The bomb in the last cell takes all the 1s, and its own cell is in the list as well.
  EXPECT_EQ(cells(Resolve(board.Cells(), last)), every);
}

TEST(BoardTest, CollectablesLeaveAtTheBottomAndComeNoMoreThanOwed) {
  Level level = SketchedLevel({"fff2", "2_s2"});
  level.goals = {std::make_shared<CollectBlockGoal>(BlockType::Collectable, 4)};
  level.collectableChance = 100;
  Board board = BoardOf(level);
  // Cell 1 has just a hole below it and so counts as the bottom of its column. The other two stand
  // on a block and a stone.
  EXPECT_THAT(CellsOf(board.CheckForCollectables(), Collected), ElementsAre(1));
  Settle(board);
  // Four are owed. With one collected and two on the board, one more is dealt into cell 1 and
  // collected at once. Then 2 + 2 makes 4, so a 1 follows in spite of the chance of 100.
  EXPECT_THAT(Picture(board), ElementsAre("f1f2", "2_s2"));
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Collectable], 2);
  EXPECT_EQ(board.State().score, 2 * Board::kCollectableScore);
}

TEST(BoardTest, TheHintEndsEvenWithoutAGroupToTap) {
  EXPECT_THAT(SketchedBoard({"so", "_p"}).FindHint(), IsEmpty());
  // The two iced 1s match, but neither takes a tap. In the next board the free 1 can be tapped and
  // brings the iced one along.
  EXPECT_THAT(SketchedBoard({"ii2", "343"}).FindHint(), IsEmpty());
  EXPECT_EQ(SketchedBoard({"1i2", "343"}).FindHint().size(), 2u);
}

TEST(BoardTest, TheHammerHitsOnceAndScoresNothing) {
  Board board = SketchedBoard({"2osxBzmhpf_i*"});
  for (int cell = 0; cell < board.Cells().Size(); ++cell) board.Hammer(cell);
  // The first five pieces go at one hit. The z, mushroom and shell survive theirs, the ice leaves
  // its block behind, and the pot, collectable, hole and dynamite are untouched.
  EXPECT_THAT(Picture(board), ElementsAre("     zmhpf_1*"));
  EXPECT_EQ(board.Cells()[5].hitsLeft, 2);
  EXPECT_TRUE(board.Cells()[7].IsOpenShell());
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Ball], 1);
  EXPECT_EQ(board.State().score, 0);
}

TEST(BoardTest, TheDiceAndThePropBoxReplaceColorBlocksOnly) {
  Board board = SketchedBoard({"2o3s4_"});
  board.Reshuffle();
  EXPECT_THAT(Picture(board), ElementsAre("1o1s1_"));
  board.OpenPropBox();
  std::string row = Picture(board).front();
  // The rocket may come in either direction, so both are read as one mark.
  std::ranges::replace(row, '|', '-');
  EXPECT_THAT(row, testing::UnorderedElementsAre('-', '*', '@', 'o', 's', '_'));
  // No colour blocks are left to replace, so a second box does nothing.
  EXPECT_THAT(board.OpenPropBox().events, IsEmpty());
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Block1], 0);
}

TEST(BoardTest, TheAwardsBlastRemovesAllItCoversAndFiresNothingElse) {
  Board board = SketchedBoard({"z*-2", "mh_3"});
  // Asking for more than the board can give returns what there is.
  EXPECT_EQ(board.ChooseAwardPieces(30).size(), 5u);
  const PieceList boosters = board.Cells().Boosters();
  const Report report = board.DestroyBooster(boosters[0]);
  EXPECT_THAT(CellsOf(report, Fired), ElementsAre(1));
  // The dynamite takes itself and the z, rocket, mushroom and shell round it, whatever hits they
  // had left. The rocket doesn't fire, which is why the 2 in its row stays.
  EXPECT_EQ(report.score, 5 * kTileScore);
  // This booster went with the first blast, so its stale reference is ignored.
  EXPECT_THAT(board.DestroyBooster(boosters[1]).events, IsEmpty());
  EXPECT_THAT(Picture(board), ElementsAre("   2", "  _3"));
  // The score is handed back in the report and not added to the board's state.
  EXPECT_EQ(board.State().score, 0);
}

}  // namespace
}  // namespace simmer::rules
