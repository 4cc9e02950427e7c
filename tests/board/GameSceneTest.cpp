/*
 * Plays the level scene on small sketched boards and holds what is on show against the rules. A
 * test lays a board, taps cells, lets game time pass, and then compares faces, positions, effects,
 * sounds and events. The rules change ahead of the views, which catch up as pieces fall and blasts
 * play, so a full comparison is made only once the board has had time to settle.
 */
#include "board/BoardSceneTest.h"
#include "board/effects/ColorBombEffectMgr.h"
#include "board/kit/FileUtils.h"
#include "board/pieces/Block.h"
#include "board/pieces/ShellState.h"
#include "board/pieces/SpriteResMgr.h"
#include "ui/panels/TextUI.h"
#include "ui/sound/SetDate.h"

namespace simmer {
namespace {

using rules::Sketch;

class BoardScene : public BoardSceneTest {
 protected:
  /// Every piece of the rules is on show in its cell, and no other is.
  static void ExpectViewMatchesRules() {
    const rules::Grid& cells = Scene().Rules().Cells();
    const rules::PieceList pieces = cells.Select([](const rules::Piece& piece) { return bool(piece); });
    // Equal counts, with a view found below for each piece, leave no room for a stray view.
    EXPECT_EQ(Scenes().FindAll<TileEntity>().size(), pieces.size());
    for (const rules::PieceRef piece : pieces) {
      EXPECT_LT(Distance(PieceIn(piece.cell).Position(), Scene().CellPosition(piece.cell)), 0.1f)
          << piece.cell;
      // A new piece has alpha 0 until it enters the board, so this fails while pieces are still
      // coming in.
      EXPECT_EQ(PieceIn(piece.cell).GetNode().Group().alpha, 1) << piece.cell;
    }
  }

  static int EffectsOnShow() {
    const Node* effects = Scenes().Find("GameEffect_NoUI");
    return effects ? std::ranges::count_if(effects->Children(), &Node::IsActive) : 0;
  }

  static const Sprite* FaceIn(int cell) { return PieceIn(cell).GetNode().Get<Block>().Icon->GetSprite(); }
};

TEST_F(BoardScene, CentresTheBoardAndFramesIt) {
  const Level& level = Scene().level;
  const auto used = std::ranges::count_if(level.tiles, [](auto& tile) { return !tile.Is(BlockType::Empty); });
  const auto pieces = Scenes().At("Board/Frame").Children();
  EXPECT_EQ(std::ranges::count(pieces, "BlockBgBox", &Node::name), used);
  EXPECT_TRUE(Scenes().Find("Frame/Frame_out_left1"));

  Lay({"12121212"});
  // In a centred row of eight the first cell lies 3.5 pitches left of the middle, so -2.835 stands
  // for a pitch of 0.81.
  EXPECT_NEAR(Scene().CellPosition(0).x, -2.835f, 1e-4f);
  EXPECT_NEAR(Scene().CellPosition(7).y, Scenes().At("levelLocation").Position().y, 1e-4f);
  EXPECT_NEAR(Scene().mainCamera->OrthographicSize(), 6.6f, 1e-3f);
  App::Current().screen = {1080, 2340};
  EXPECT_NEAR(GameScene::GetCamerOrtiographicSize(), 8.108f, 1e-3f);
}

TEST_F(BoardScene, OnlyColourBlocksAndBoostersFreeOfIceAnswerATap) {
  Lay({"i12s", "f34_"});
  std::string heard;
  Owner listener;
  Scene().OnWrongTap.Subscribe(listener, [&] { heard += "wrong "; });
  Scene().OnMove.Subscribe(listener, [&](bool costsMove) { heard += costsMove ? "move " : "goals "; });
  Scene().OnSettled.Subscribe(listener, [&] { heard += "settled "; });

  Run("cell 0 0\ncell 3 0\ncell 0 1\ncell 3 1");
  // The four refused taps raise no event and leave the index at 0. The lone 2 and then the 1 are
  // both answered, so it ends at 2: a wrong tap counts too.
  EXPECT_EQ(Scene().taps.ClickBlockIndex(), 0);
  Tap(2, 0);
  EXPECT_EQ(PieceIn(2).Body->State(), "NoMatches");
  Tap(1, 0);
  Rest();
  EXPECT_EQ(heard, "wrong move goals settled settled ");
  EXPECT_EQ(Scene().taps.ClickBlockIndex(), 2);
  EXPECT_EQ(Played("IceBreak"), 1);
  EXPECT_EQ(Scene().State().collectedBlocks[BlockType::Collectable], 1);
}

TEST_F(BoardScene, EachReasonShutsTheGate) {
  Lay({"22"});
  bool banned = false;
  Scene().taps.bans.push_back([&banned] { return banned; });
  // Each reason is raised alone for one tap. A gate that missed it would let the pair clear, and
  // the picture below would no longer be "22".
  for (bool* reason : {&Scene().gameFinished, &Scene().currentlyAwardingBoosters, &banned}) {
    *reason = true;
    Tap(0, 0);
    *reason = false;
  }
  // Every panel keeps the board shut while it shows, not only the last one to come or go.
  const auto panel = [this] { return &Make("<node component=\"TextUI\"/>").Get<TextUI>(); };
  UIBase* const panels[] = {panel(), panel()};
  for (UIBase* shown : panels) shown->Show();
  // One panel still shows, so the next tap is refused; once that is hidden too, the settings popup
  // takes over as the reason.
  panels[0]->Hide();
  Tap(0, 0);
  panels[1]->Hide();
  Scene().OnSettingsButtonPressed();
  Tap(0, 0);
  EXPECT_EQ(Picture(), Sketch{"22"});

  Run("wait 0.3\ntap InGameSettingsPopup/closeButton\nwait 0.3\ncell 0 0");
  // Read straight after the tap, before new blocks come in: two blank cells prove that the gate is
  // open again.
  EXPECT_EQ(Picture(), Sketch{"  "});
}

TEST_F(BoardScene, ObstaclesShowEachHitThatTapsBesideThemDeal) {
  Lay({"11z", "m34", "h55"});
  const auto shell = [] { return &PieceIn(6).GetNode().Get<ShellState>(); };
  // Clears cells 0 and 1, which touch the box in cell 2 and the mushroom in cell 3 but not the
  // shell in cell 6.
  Tap(0, 0);
  Rest();
  EXPECT_EQ(FaceIn(2), SpriteResMgr::GetBoxSprite(2));
  EXPECT_EQ(FaceIn(3), SpriteResMgr::GetMushroom(1));
  EXPECT_FALSE(shell()->IsOpen);

  // The pair in cells 7 and 8 lies beside the shell and opens it. The column above cell 7 then
  // drops, so the 1s stand in cells 0, 1 and 4 for the last tap, which again hits the box and the
  // mushroom but not the shell.
  Tap(1, 2);
  Rest();
  EXPECT_TRUE(shell()->IsOpen);
  EXPECT_EQ(FaceIn(6), shell()->openSprite);

  Tap(0, 0);
  Rest();
  EXPECT_FALSE(shell()->IsOpen) << "a clear that passes an open shell by closes it";
  EXPECT_EQ(FaceIn(6), shell()->closedSprite);
  EXPECT_EQ(FaceIn(2), SpriteResMgr::GetBoxSprite(1));
  EXPECT_EQ(Scene().State().collectedBlocks[BlockType::Mushroom], 1);
  ExpectViewMatchesRules();
}

TEST_F(BoardScene, ALargeGroupShowsItsBoosterMergesAndRefusesTapsMeanwhile) {
  Lay({"333", "222", "222"});
  EXPECT_EQ(FaceIn(0), SpriteResMgr::GetBlockDefalut(BlockType::Block3));
  // A group of six already wears the icon of the booster it would make, while the three 3s keep
  // their plain face.
  EXPECT_EQ(FaceIn(3),
            SpriteResMgr::GetBlockIcon(BlockType::Block2, *Scene().gameConfig.GetCanCombinType(6)));
  // The second tap comes during the merge. After 0.2 seconds the rules still hold every block, so
  // the row of 3s was not cleared and the 2s are not yet taken.
  Run("cell 1 2\ncell 0 0\nwait 0.2");
  EXPECT_EQ(Picture(), (Sketch{"333", "222", "222"}));
  Rest();
  // Cell 7 is the tapped one, column 1 of row 2, so the booster appears under the tap.
  EXPECT_TRUE(Scene().Rules().Cells()[7].isBooster);
  EXPECT_EQ(Played("block_destroy_sfx"), 0);
  ExpectViewMatchesRules();
}

TEST_F(BoardScene, EveryBoosterAndCombinationPlaysOutAtItsPace) {
  // A 2 in second place is a plain block, so that row times the first booster alone; the others
  // time two boosters set off together. The seconds run from the tap to the end of the cooling.
  const struct {
    std::string pair;
    double seconds;
    std::string cue;
  } cases[] = {
      {"-2", 0.25, "use_rocket_sfx"},        {"*2", 0, "use_bomb_sfx"},
      {"@2", 1.15, "colorful_boom"},         {"-|", 0.72, "use_rocket_sfx"},
      {"-*", 0.54, "use_rocket_sfx"},        {"**", 0.4, "use_bomb_sfx"},
      {"@-", 1.5, "colorful_rocket_sfx"},    {"@*", 1.55, "use_bomb_sfx"},
      {"@@", 2.54, "colorful_colorful_sfx"},
  };
  for (const auto& [pair, seconds, cue] : cases) {
    SCOPED_TRACE(pair);
    Lay({"13451", "4" + pair + "34", "53253"});
    const double start = GameTime();
    Tap(1, 1);
    // Only a pair of boosters bans the props while it plays.
    EXPECT_EQ(Scene().isBanClickProp.Get(), pair[1] != '2');
    game.WaitUntil([] { return !Scene().moves.isEnterCooling; }, "the blast");
    EXPECT_NEAR(GameTime() - start, seconds, 0.12);
    EXPECT_GT(Played(cue), 0);
    EXPECT_FALSE(Scene().isBanClickProp.Get());
    // Effects and falling pieces outlast the cooling, so they get time to finish before the views
    // are compared.
    game.Wait(2);
    ExpectViewMatchesRules();
    EXPECT_EQ(EffectsOnShow(), 0);
  }
}

TEST_F(BoardScene, TapsWhilePiecesFallNeverPartTheViewFromTheRules) {
  // A fixed seed makes the same taps and waits come up on each run, so a failure can be repeated.
  Random random(7);
  for (const int number : {17, 93, 240}) {
    // Lay sets the goal that cannot be reached; then only the size and tiles of the shipped level
    // are put in, so that goal and the two colours stay.
    Lay({"1"});
    Scene().level.availableColors = {ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock2};
    const Level shipped = FileUtils::LoadLevel(number);
    std::tie(Scene().level.width, Scene().level.height, Scene().level.tiles) =
        std::tie(shipped.width, shipped.height, shipped.tiles);
    Scene().ResetLevelData();
    Scene().gameStarted = true;
    for (int i = 0; i < 150; ++i) {
      Tap(random.Range(0, shipped.width), random.Range(0, shipped.height));
      // With waits below 0.15 seconds, at which a new piece can still be above the board, many
      // taps land in mid-fall.
      game.Wait(random.Range(0.f, 0.15f));
    }
    Rest();
    ExpectViewMatchesRules();
  }
}

TEST_F(BoardScene, NewPiecesShowOnlyOnceTheyAreBelowTheTopEdgeOfTheBoard) {
  Lay({"22", "34"});
  Tap(0, 0);
  game.Wait(0.15);
  // The rules fill cell 0 at once, so the new piece is found by the cell it is bound for while its
  // node is still above the board.
  const TileEntity& entering = PieceIn(0);
  // Half a pitch above the centre of a top cell is the board's edge.
  EXPECT_GT(entering.GetNode().LocalPosition().y, Scene().view->Place(0).y + Scene().view->Pitch().y / 2);
  EXPECT_EQ(entering.GetNode().Group().alpha, 0);
  Rest();
  ExpectViewMatchesRules();
}

TEST_F(BoardScene, ARebuildOrTheScenesEndStopsABlastAndItsEffects) {
  const Sketch busy{"@-111", "11111"};
  Lay(busy);
  // This pair plays for 1.5 seconds, so at 1.2 the blast is still under way when the board is
  // rebuilt.
  Run("cell 0 0\nwait 1.2");
  ASSERT_GT(EffectsOnShow(), 0);
  int propTaps = 0;
  Owner listener;
  Scene().taps.OnPropTap.Subscribe(listener, [&](int) { ++propTaps; });
  // Left on as if a prop were being aimed; the rebuild has to drop both, or the next tap would go
  // to the prop instead of being a move.
  Scene().taps.isCleanTile = Scene().taps.boosterMode = true;
  Lay({"23", "45"});
  EXPECT_EQ(EffectsOnShow(), 0);
  EXPECT_TRUE(Scene().taps.IsOpen());
  EXPECT_FALSE(Scene().taps.isCleanTile || Scene().taps.boosterMode);
  // Well past the 0.3 seconds that the old blast had left, so a step of it that survived would
  // have struck the new board by now.
  game.Wait(3);
  EXPECT_EQ(Picture(), (Sketch{"23", "45"}));
  ExpectViewMatchesRules();
  Lay({"22", "45"});
  Tap(0, 0);
  Rest();
  EXPECT_EQ(propTaps, 0);
  EXPECT_EQ(Scene().State().collectedBlocks[BlockType::Block2], 2)
      << "the first tap after a rebuild is a move";

  Lay(busy);
  Run("cell 0 0\nwait 1.2");
  Scenes().Load("Stage");
  game.Frame();
  EXPECT_EQ(EffectsOnShow(), 0);
}

TEST_F(BoardScene, ALinkStrikesOnlyAPieceStillOnTheBoardAndOnlyOnce) {
  Lay({"111"});
  ColorBombEffectMgr& links = ColorBombEffectMgr::Instance();
  links.AddConnectObj(PieceIn(1), PieceIn(0), 0.1f);
  // The same piece is linked twice on purpose: the repeat adds neither a lightning nor a second
  // strike.
  links.AddConnectObj(PieceIn(1), PieceIn(0), 0.1f);
  links.AddConnectObj(PieceIn(2), PieceIn(0), 0.1f);
  EXPECT_EQ(EffectsOnShow(), 2) << "one lightning for each piece";
  PieceIn(2).GetNode().SetActive(false);
  game.Wait(0.2);
  // The two lightnings stay until RemoveAll. Piece 1 adds one flash, and piece 2, inactive when
  // its 0.1 seconds are up, adds none: 2 + 1 = 3.
  EXPECT_EQ(EffectsOnShow(), 3) << "a flash on the piece still in play";
  links.RemoveAll();
  EXPECT_EQ(EffectsOnShow(), 0);
}

TEST_F(BoardScene, AHintPulsesAfterFiveIdleSecondsUntilTheNextPress) {
  Lay({"223"});
  game.Wait(4.9);
  EXPECT_NE(PieceIn(0).Body->State(), "Hint");
  game.Wait(0.2);
  EXPECT_EQ(PieceIn(0).Body->State(), "Hint");
  EXPECT_NE(PieceIn(2).Body->State(), "Hint");
  // The lone 3 makes no move, yet a press on it is enough to end the hint.
  Tap(2, 0);
  EXPECT_NE(PieceIn(0).Body->State(), "Hint");
}

TEST_F(BoardScene, TheHammerRedrawsTheGoalsWhateverItHits) {
  Lay({"y2"});
  std::vector<bool> costs;
  Owner listener;
  Scene().OnMove.Subscribe(listener, [&](bool costsMove) { costs.push_back(costsMove); });
  Scene().HitWithHammer(0);
  Scene().HitWithHammer(1);
  // One event for each hit, on an obstacle as on a plain block, and false both times, as the
  // hammer costs no move.
  EXPECT_THAT(costs, testing::ElementsAre(false, false));
  EXPECT_EQ(FaceIn(0), SpriteResMgr::GetBoxSprite(1));
}

TEST_F(BoardScene, TheKitsSoundsObeyThePlayersSwitch) {
  Lay({"i1"});
  SetDate::GetDate().isSound = false;
  // This clear breaks ice, which is heard when sound is on, so an empty list is down to the
  // switch.
  Tap(1, 0);
  EXPECT_THAT(game.audio.sounds, testing::IsEmpty());
}

}  // namespace
}  // namespace simmer
