#pragma once

#include <gmock/gmock.h>

#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "support/GameTest.h"

namespace simmer {

/// A test that starts in the furnished restaurant, by default of variant 1.
class RestaurantTest : public GameTest {
 protected:
  RestaurantTest() { game.options.settings.variant = 1; }

  void OpenRestaurant() {
    LaunchScene("MainGame");
    game.Wait(1);
  }
  void Reopen(double secondsLater = 0) {
    Relaunch(secondsLater);
    game.Wait(1);
  }

  bool IsShowing(const std::string& panel) {
    return Run("panels").find('"' + panel + '"') != std::string::npos;
  }

  static GameDate& Economy() { return GameDate::Instance(); }
  static MainGameMgr& Manager() { return MainGameMgr::Instance(); }
};

}  // namespace simmer
