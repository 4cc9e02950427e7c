#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

namespace simmer {

/// Names a parameter in a test's listing, which would otherwise show its bytes.
inline void PrintTo(Vec2 point, std::ostream* out) { *out << fmt::format("{}x{}", point.x, point.y); }

/// A test that runs the game through the driver, with tests/fixtures searched before the game's own content.
/// Set `game.options` first, then launch. Any engine error fails the test.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { game.Quit(); }

  /// The whole game, from its loading scene.
  void Launch() { LaunchScene(Game::kFirstScene); }
  /// Only an interface root: panels open, and nothing else is going on.
  void LaunchStage() { LaunchScene("Stage"); }
  /// No scene at all: for managers and the engine.
  void LaunchBare() { LaunchScene(""); }
  void LaunchScene(std::string scene) {
    game.options.firstScene = std::move(scene);
    game.Launch();
    game.Frame();
  }
  /// Quits, and starts again on the same saves, that much later on the device clock.
  void Relaunch(double secondsLater = 0) {
    game.Quit();
    game.Launch(secondsLater);
    game.Frame();
  }

  /// Runs driver commands, one a line, and returns the last query's answer.
  std::string Run(const std::string& script) { return game.Run(script); }
  /// Makes nodes from a prefab's text, in the scene or under the node at `parent`.
  Node& Make(std::string_view xml, std::string_view parent = {}) {
    return Prefabs().Instantiate(Prefabs().Define(xml),
                                 parent.empty() ? Scenes().Root() : Scenes().At(parent));
  }

  static constexpr double kDay = 24 * 60 * 60;

  Driver game{{.content = {ContentFiles::ProgramFolder() / "fixtures"}}};
};

}  // namespace simmer
