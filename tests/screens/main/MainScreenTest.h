#pragma once

#include "engine/Widgets.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "support/GameTest.h"

namespace simmer {

/// The whole game, brought to the restaurant's main screen.
class MainScreenTest : public GameTest {
 protected:
  void OpenRestaurant(int variant = 1) {
    game.options.settings.variant = variant;
    Launch();
    if (game.options.scriptedHost) Run("wait 0.5\nanswer WeChat_AndroidHelps OnCompleteCallback guest-1");
    if (variant == 3) {  // It opens in a level.
      Run("until_scene GameScene\nwait 5");
      GameControlMgr::Instance().ExitGame();
      Run("until_scene NullGame\nwait 2");
    }
    Run("until MainPanel\nwait 1.1");
  }

  static double Coins() { return GameDate::Instance().Data().Coin; }
  static const std::string& TextOf(std::string_view path) { return Scenes().At(path).Get<Text>().GetText(); }

  /// Taps, and expects that toast and no panel.
  void ExpectRefusal(const std::string& button, const std::string& toast) {
    Run("wait 4\ntap " + button + "\nwait 0.3");
    EXPECT_THAT(Run("text TipShowPanel"), testing::HasSubstr(toast));
    EXPECT_EQ(Run("panels"), R"(["MainPanel"])");
  }
};

}  // namespace simmer
