/*
 * Parses the input as a level and plays it, either by the bot on the bare rules or by the monkey
 * in a full game. Both targets return without playing when Read finds that the parser refuses the
 * input. The rules target reads its configuration once, while the scene target launches and quits
 * a driver for each level.
 */
#include "board/GameScene.h"
#include "board/rules/LevelFile.h"
#include "board/rules/Playthrough.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "fuzz/FuzzTarget.h"
#include "level/course/LevelCourse.h"

namespace simmer {
namespace {

constexpr int kBotMoves = 6;
constexpr int kMonkeyEvents = 25;

// Only LevelFileError counts as a refusal; other exceptions leave Feed and are findings.
std::optional<Level> Read(const std::string& input) try {
  return ParseLevel(input);
} catch (const LevelFileError&) {
  return std::nullopt;
}

/// A level file, played by the bot on the bare rules.
class LevelRulesTarget : public FuzzTarget {
  void Feed(const std::string& input) override {
    if (const auto level = Read(input)) rules::PlayLevel(*level, config_, /*seed=*/1, kBotMoves);
  }

  const GameConfiguration config_ = ParseGameConfiguration(
      ContentFiles({ContentFiles::ProgramFolder() / "content"}).Read("game_configuration.json"));
};

/// A level file, played by the monkey in the whole game.
class LevelSceneTarget : public FuzzTarget {
  void Feed(const std::string& input) override {
    const auto level = Read(input);
    if (!level) return;
    Driver driver({.firstScene = "MainGame"});
    driver.Run("set BaseData_Key {\"PlayingLevel\":2}\nlaunch\nready");
    // The level is swapped once the scene is up, and the restart then begins the swapped one.
    GameScene::Instance().level = *level;
    LevelCourse::Instance().RestartGame();
    Monkey(driver).Play(kMonkeyEvents);
    driver.Running().Draw();
    driver.Quit();
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeLevelRulesTarget() { return std::make_unique<LevelRulesTarget>(); }
std::unique_ptr<FuzzTarget> MakeLevelSceneTarget() { return std::make_unique<LevelSceneTarget>(); }

}  // namespace simmer
