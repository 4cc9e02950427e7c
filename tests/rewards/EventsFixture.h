#pragma once

#include "engine/ui/Text.h"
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
  static std::string TextOf(const std::string& path) { return Scenes().At(path).Get<Text>().GetText(); }
  static double Coins() { return Economy().Data().Coin; }

  /// The toasts on screen, run together.
  static std::string Toasts() {
    std::string texts;
    const Node* layer = Scenes().Find("TipShowPanel");
    for (const Node* tip : layer ? layer->Children() : std::vector<Node*>{}) {
      if (tip->Get<CanvasGroup>().alpha > 0) texts += tip->Get<Text>("bg/Text").GetText();
    }
    return texts;
  }
};

}  // namespace simmer
