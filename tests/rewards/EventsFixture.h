#pragma once

#include "rewards/ScreenTexts.h"
#include "support/RestaurantTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {

/// The restaurant of the shipped variant, in which no tutorial guards the buttons.
class EventsFixture : public RestaurantTest {
 protected:
  EventsFixture() { game.options.settings.variant = 3; }

  // This variant starts in a level, which the player leaves by its menu.
  void EnterHall() {
    OpenRestaurant();
    LeaveLevel();
  }
  void ReturnToHall(double secondsLater = 0) {
    Reopen(secondsLater);
    LeaveLevel();
  }
  void LeaveLevel() {
    Run("ready\ntap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit");
    Run("tap Gamepanel_exit/ExitBtn\nuntil MainPanel\nwait 4");
    UIManager::Instance().HideAllPopUp();
  }

  /// Taps, and lets whatever opens, closes or glides settle.
  void Tap(const std::string& path) { Run("tap " + path + "\nwait 0.5"); }
  bool IsVisible(const std::string& path) { return Run("visible " + path) == "true"; }
  static double Coins() { return Economy().Data().Coin; }
};

}  // namespace simmer
