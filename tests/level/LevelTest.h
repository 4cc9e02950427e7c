#pragma once

#include "board/GameScene.h"
#include "board/rules/Sketch.h"
#include "level/course/LevelCourse.h"
#include "support/GameTest.h"
#include "support/TaughtBoosters.h"

namespace simmer {

/// The whole game on the scripted host, standing in a level whose board and rules the test may replace.
class LevelTest : public GameTest {
 protected:
  struct Rules {
    int limit = 20;
    LimitType limitType = LimitType::Moves;
    int penalty = 0;
    std::shared_ptr<const Goal> goal = std::make_shared<ReachScoreGoal>(1'000'000);
  };

  LevelTest() {
    game.options.scriptedHost = true;
    Run(kBoostersTaught);
  }

  /// Level 2 has neither a hint nor an envelope on a block.
  void LaunchAt(int level = 2) {
    Run(fmt::format(R"(set BaseData_Key {{"PlayingLevel":{}}})", level));
    Run("launch\nready");
  }

  /// Starts play on a sketched board. New blocks are all "1".
  void Play(const rules::Sketch& rows, const Rules& rules) {
    if (!game.IsRunning()) LaunchAt();
    Level& level = Scene().level;
    rules::LayTiles(level, rows);
    level.availableColors = {ColorBlockType::ColorBlock1};
    level.limit = rules.limit;
    level.limitType = rules.limitType;
    level.penalty = rules.penalty;
    level.goals = {rules.goal};
    Run("calls");
    LevelCourse::Instance().RestartGame();
  }

  static std::shared_ptr<const Goal> Collect(BlockType type, int amount) {
    return std::make_shared<CollectBlockGoal>(type, amount);
  }

  static GameScene& Scene() { return GameScene::Instance(); }
  std::string Limit() { return Shown("MovesOrTime/limitText"); }
  static std::string Shown(std::string_view path) { return NodeAt(path).Get<Text>().GetText(); }
  void AnswerVideo(std::string_view answer) {
    Run(fmt::format("answer AndroidHelper AdCompleteCallback {}", answer));
  }

  /// How many of the host calls so far had these arguments first.
  long Calls(const std::string& method, const HostArguments& first = {}) const {
    return std::ranges::count_if(game.host.calls, [&](const ScriptedHost::RecordedCall& call) {
      return call.method == method && std::ranges::mismatch(first, call.arguments).in1 == first.end();
    });
  }
};

}  // namespace simmer
