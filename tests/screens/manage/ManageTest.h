#pragma once

#include "screens/main/MainScreenTest.h"

namespace simmer {

/// The management screen, opened by its button in the restaurant.
class ManageTest : public MainScreenTest {
 protected:
  /// Past the last grade, so that no reward for a new one interrupts.
  static constexpr double kFamous = 100000;

  void OpenManagement(int variant, double coins, double popularity = kFamous) {
    OpenRestaurant(variant);
    SetCoins(coins);
    Record().popularity = popularity;
    Tap("MainPanel/manageBtn");
  }
  void Tap(const std::string& path) { Run("tap " + path + "\nwait 0.5"); }
  bool IsUp(const std::string& panel) { return Run("panels").find('"' + panel + '"') != std::string::npos; }
  static bool Shows(std::string_view path) { return Scenes().At(path).IsActive(); }
  static BaseData& Record() { return GameDate::Instance().Data(); }
  static void SetCoins(double coins) { GameDate::Instance().AddCoins(coins - Coins()); }

  /// Taps, and expects that toast and no charge.
  void ExpectToast(const std::string& button, const std::string& toast) {
    const double before = Coins();
    Tap(button);
    EXPECT_THAT(Run("text TipShowPanel"), testing::HasSubstr(toast));
    EXPECT_EQ(Coins(), before);
    game.Wait(1);
  }
};

class ManageVariantTest : public ManageTest, public testing::WithParamInterface<int> {};

}  // namespace simmer
