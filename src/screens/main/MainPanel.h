#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

class AttractMeter;
class BoostReadouts;
class MainCounters;

/// The restaurant's head-up screen: a button for every feature, and the anchors that rewards fly to. Its
/// readouts and its watch over the other panels are components beside it.
class MainPanel : public UIBase {
 public:
  static constexpr int kFewCoins = 5;
  static constexpr int kManyCoins = 10;
  /// Flies coins from a world position to the coin counter, if there is a main screen.
  static void FlyCoins(int count, Vec2 from);

  void Show() override;
  /// Stays switched on, so that its timers keep running during a level.
  void Hide() override;

  /// Calls one customer in, or offers a quick attraction when the charges are spent.
  void GetCustomers();
  void StartLevel();
  void HotSellRefrish();

  Ref<Button> iconBtn, cashBtn, limitBtn, taskBtn, saveMoneyBtn, activityBtn, orderSystemBtn, RedBtn;
  Ref<Button> doubleAwardBtn, bestSellBtn, manageBtn, customerBtn, levelBtn, CoinAddBtn;
  Ref<Node> CoinIcon, RedIcon, RenqiIcon, RedEffect;
  Ref<Text> hbCash;
  SIMMER_BIND(UIBase, iconBtn, cashBtn, limitBtn, taskBtn, saveMoneyBtn, activityBtn, orderSystemBtn, RedBtn,
              doubleAwardBtn, bestSellBtn, manageBtn, customerBtn, levelBtn, CoinAddBtn, CoinIcon, RedIcon,
              RenqiIcon, RedEffect, hbCash)

 private:
  void Start() override;
  void BindButtons();
  void StartLinsner();
  void RefrishCustomers();
};

}  // namespace simmer
