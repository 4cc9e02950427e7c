/*
 * Starts the level scene for each test, which then swaps in its own small board, taps cells by
 * column and row, and reads back the rules, views and sounds.
 */
#pragma once

#include "board/GameScene.h"
#include "board/rules/SketchedBoard.h"
#include "support/GameTest.h"
#include "support/TaughtBoosters.h"

namespace simmer {

/// The running level scene, with a sketched board that can be neither won nor lost. New blocks are all "1".
class BoardSceneTest : public GameTest {
 protected:
  void SetUp() override {
    Run(kBoostersTaught);
    LaunchScene("GameScene");
    game.Wait(0.2);
  }

  void Lay(const rules::Sketch& rows) {
    Level& level = Scene().level;
    rules::LayTiles(level, rows);
    level.availableColors = {ColorBlockType::ColorBlock1};
    level.goals = {std::make_shared<ReachScoreGoal>(1'000'000)};
    // The rebuild takes in the level edited above; the limit and the start flag come after it, so
    // they hold whatever it resets.
    Scene().ResetLevelData();
    Scene().currentLimit = 1000;
    Scene().gameStarted = true;
    // From here Played counts only what sounds after the board is laid.
    game.audio.sounds.clear();
  }

  void Tap(int x, int y) { Run(fmt::format("cell {} {}", x, y)); }
  void Rest() {
    game.WaitUntil([] { return Scene().IsAtRest(); }, "the board to rest");
  }

  static GameScene& Scene() { return GameScene::Instance(); }
  static rules::Sketch Picture() { return rules::Picture(Scene().Rules()); }
  // The cell must hold a piece, as the result is dereferenced. Cells count along the rows: column
  // 1 of row 2 on a width of 3 is 2 * 3 + 1 = 7.
  static TileEntity& PieceIn(int cell) { return *Scene().PieceOf(Scene().Rules().Cells()[cell].id); }
  long Played(const std::string& cue) const { return std::ranges::count(game.audio.sounds, cue); }
};

}  // namespace simmer
