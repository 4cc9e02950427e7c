/*
 * Plays a board of one pair, which comes back after each clear as new blocks are all 1, to see
 * when a block gets an envelope and what follows when that block goes. Bubbles are timed apart
 * from it.
 */
#include "board/BoardSceneTest.h"
#include "board/envelopes/Block_RedMgr.h"
#include "restaurant/GameDate.h"

namespace simmer {
namespace {

class BlockEnvelope : public BoardSceneTest {
 protected:
  void LayPair(int playingLevel) {
    GameDate::Instance().SetPlayingLevel(playingLevel);
    Lay({"11"});
  }
  void ClearPair() {
    Tap(0, 0);
    Rest();
  }
  static Block_RedMgr& Envelopes() { return Block_RedMgr::Instance(); }
};

TEST_F(BlockEnvelope, NoBlockCarriesOneBeforeTheThirdLevel) {
  LayPair(2);
  // One clear more than the two that bring an envelope on level 3.
  for (int i = 0; i < 3; ++i) ClearPair();
  EXPECT_FALSE(Scenes().Find("BlockRed"));
}

TEST_F(BlockEnvelope, RidesOnTheFirstPieceAfterTheSecondTapAndOpensWhenThatLeaves) {
  Make(R"(<include prefab="Prefabs/UIRoot" opensMainScreen="false"/>)");
  LayPair(3);
  ClearPair();
  EXPECT_FALSE(Envelopes().Carrier());
  ClearPair();
  EXPECT_EQ(Envelopes().Carrier(), &PieceIn(0).GetNode());
  EXPECT_LT(Distance(Scenes().At("BlockRed").Position(), Scene().CellPosition(0)), 0.01f);

  Tap(0, 0);
  // The tap takes the carrier away, but the envelope is not complete at once, hence the wait
  // before the panel is looked for.
  EXPECT_FALSE(Envelopes().IsCompleteRed());
  game.Wait(1);
  EXPECT_FALSE(Envelopes().Carrier()) << "a level has one envelope";
  EXPECT_EQ(Run("visible BlockRed"), "false");
  EXPECT_TRUE(IsPanelReady("HB_OpenPanel"));
}

TEST_F(BlockEnvelope, BubblesBreatheOneAfterAnother) {
  Node& first = Make(R"(<include prefab="Prefabs/Board/EnvelopeBubble"/>)");
  Node& second = Make(R"(<include prefab="Prefabs/Board/EnvelopeBubble" Index="1"/>)");
  // At 0.65 seconds the first bubble is at its peak and the second at rest; at 0.65 + 1.2 = 1.85
  // they have changed places.
  game.Wait(0.65);
  EXPECT_NEAR(first.Scale().x, 1.1f, 0.01f);
  EXPECT_EQ(second.Scale().x, 1);
  game.Wait(1.2);
  EXPECT_EQ(first.Scale().x, 1);
  EXPECT_NEAR(second.Scale().x, 1.1f, 0.01f);
}

}  // namespace
}  // namespace simmer
