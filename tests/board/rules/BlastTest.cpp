/*
 * Checks what boosters clear, alone and combined, on small boards drawn as text. Most cases go
 * through Check, which plays one tap and compares the whole picture and the score. The later tests
 * drive a Blast step by step: Combine, Convert for each conversion, Detonate, Destroy for each
 * target, then Finish. A booster that is not combined needs just the targets.
 */
#include "board/rules/Blast.h"
#include "board/rules/SketchedBoard.h"

namespace simmer::rules {
namespace {

using CombinProp::CombinType;
using testing::ElementsAre;

// One tap and its result. Cells are numbered row by row from 0; in the pictures a space is a
// vacant cell and '_' a hole. scoredPieces can be lower than the number of cells that empty,
// because some hits earn nothing.
struct Case {
  const char* what;
  Sketch before;
  int tap;
  Sketch after;
  int scoredPieces;
  int bonus = 0;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = SketchedBoard(c.before);
    // A refused tap leaves Check at once, so the cases after it are not run.
    ASSERT_TRUE(Clear(board, c.tap));
    EXPECT_EQ(Picture(board), c.after);
    EXPECT_EQ(board.State().score, c.scoredPieces * kTileScore + c.bonus);
  }
}

// Ice scores as a piece of its own: the column rocket earns 4 for itself, the iced block, the ice
// and the stone. A dynamite covers three by three cells cut off at the edge, so in a corner it
// takes 4. The rocket that fires a dynamite clears its row of 5 and 3 more cells below.
TEST(BlastTest, LoneBoostersAndTheirChains) {
  Check({
      {"a row rocket passes holes and flowers and spares neighbours",
       {"2_-fp", "ooooo"},
       2,
       {" _ f ", "ooooo"},
       3},
      {"a column rocket breaks ice", {"i2", "|2", "s2"}, 2, {" 2", " 2", " 2"}, 4},
      {"a dynamite in a corner", {"*23", "234", "345"}, 0, {"  3", "  4", "345"}, 4},
      {"boxes, mushrooms and shells take one unscored hit", {"-xyBmh"}, 0, {"  y mh"}, 1},
      {"a colour bomb hits neighbours for no score",
       {"@21o", "s3A2", "1B1x"},
       0,
       {" 2  ", " 3 2", " B  "},
       4},
      {"a rocket fires a dynamite", {"-23*4", "23452", "34523"}, 0, {"     ", "23   ", "34523"}, 8},
      {"a rocket leaves a colour bomb", {"-2@", "111"}, 0, {"  @", "111"}, 2},
      {"boosters that meet at a corner do not combine", {"-2", "3|"}, 0, {"  ", "3|"}, 2},
  });
}

// In each of these cases the expected count is one less than the cells that empty. Two rockets
// empty 6 and score 5. For the colour bomb and dynamite, 6 cells go round the tapped pair and 4
// round the converted block in the far corner, which makes 10 emptied and 9 scored.
TEST(BlastTest, TheSixCombinations) {
  Check({
      {"two rockets", {"2345", "3--2", "4523"}, 5, {"2 45", "    ", "4 23"}, 5, 100},
      {"rocket and dynamite",
       {"23452", "34523", "45*-4", "52345", "23452"},
       12,
       {"2   2", "     ", "     ", "     ", "2   2"},
       20,
       200},
      {"two dynamites",
       {"**234", "23452", "34523", "45234", "52345"},
       0,
       {"    4", "    2", "    3", "    4", "52345"},
       15,
       200},
      {"colour bomb and dynamite, which fires when reached",
       {"@*2342", "234523", "345231"},
       0,
       {"   342", "   5  ", "3452  "},
       9,
       500},
      {"two colour bombs spare other boosters", {"@@2z", "o_f*"}, 0, {"   z", " _f*"}, 3, 1000},
      {"a combination fires a colour bomb but leaves it", {"--2@", "3415"}, 0, {"   @", " 4 5"}, 4, 100},
  });

  Board board = SketchedBoard({"-@2", "341", "152"});
  Blast blast(board, 0);
  EXPECT_EQ(blast.Type(), CombinType::ColorSame_Huojian);
  blast.Combine();
  // The sketched bomb takes the 1s, in cells 5 and 6. Each becomes a rocket that may point either
  // way, hence the patterns below.
  for (int i = 0; i < std::ssize(blast.Conversions()); ++i) blast.Convert(i);
  EXPECT_THAT(Picture(board), ElementsAre(testing::MatchesRegex("[-|]@2"), testing::MatchesRegex("34[-|]"),
                                          testing::MatchesRegex("[-|]52")));
  // The bomb is still on the board after the conversions and breaks here, before any target is
  // destroyed.
  EXPECT_THAT(CellsOf(blast.Detonate(), Event::Kind::Broken), ElementsAre(1));
  for (int i = 0; i < std::ssize(blast.Targets()); ++i) blast.Destroy(i);
  EXPECT_GT(blast.Finish().score, 500);
  EXPECT_TRUE(board.Cells().Boosters().empty());
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Block1], 0) << "converted blocks do not count";
}

TEST(BlastTest, TheStrongestPairOfAGroupDecidesAndEveryGroupIsOfferedToTheGuide) {
  Board board = SketchedBoard({"-@*2|", "2222-", "*2222"});
  // The tapped rocket touches the bomb, and the bomb touches a dynamite. Bomb with dynamite
  // outranks bomb with rocket, although the rocket was tapped.
  EXPECT_EQ(Blast(board, 0).Type(), CombinType::ColorSame_zhadan);
  // Three boosters meet in the first row and two at the right edge; the dynamite in the last row
  // touches none and is left out.
  EXPECT_EQ(CombinProp::CombiningBoosters(board.Cells()).size(), 5u);
}

TEST(BlastTest, PiecesGoNearestFirstAndAChainedBlastFollows) {
  Board board = SketchedBoard({"2-3|4", "34523"});
  const Blast blast(board, 1);
  std::vector<int> cells;
  for (const PieceRef target : blast.Targets()) cells.push_back(target.cell);
  // Cells 1, 0, 2 and 4 belong to the tapped rocket, by distance. The rocket in cell 3 is nearer
  // than cell 4 but starts a blast of its own, so it comes after them, followed by cell 8 in its
  // column.
  EXPECT_THAT(cells, ElementsAre(1, 0, 2, 4, 3, 8));
  EXPECT_FLOAT_EQ(blast.DelayAfter(3), 0.05f);

  Board pair = SketchedBoard({"--"});
  EXPECT_FLOAT_EQ(Blast(pair, 0).DelayAfter(1), 0.08f);
  // An index past the two pieces of this board still gets a delay.
  EXPECT_FLOAT_EQ(Blast(pair, 0).DelayAfter(9), 0.02f);
}

TEST(BlastTest, AListedPieceThatHasLeftIsSkipped) {
  Board board = SketchedBoard({"@21o"});
  Blast blast(board, 0);
  // The blast has already listed the 1 in cell 2. Now that piece leaves and gravity deals a new 1
  // into the same cell.
  board.Hammer(2);
  board.ApplyGravity();
  for (int i = 0; i < std::ssize(blast.Targets()); ++i) blast.Destroy(i);
  // The new 1 survives, so a target has to stand for a piece and not for a cell. The ball beside
  // it stays too, as nothing next to it broke.
  EXPECT_THAT(Picture(board), ElementsAre(" 21o"));
  EXPECT_EQ(board.State().collectedBlocks[BlockType::Block1], 1);
}

}  // namespace
}  // namespace simmer::rules
