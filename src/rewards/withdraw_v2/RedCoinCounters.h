#pragma once

#include "engine/Widgets.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// What the two counters share. Their buttons lead nowhere.
class RedCoinCounter : public Component {
 public:
  Ref<Button> GotoBtn;
  Ref<Text> Coins;
  SIMMER_BIND(Component, GotoBtn, Coins)

 protected:
  void Start() override;
};

/// Shows the big coins, in yuan.
class Mainpanel_bigcoin : public RedCoinCounter {
 public:
  /// The icon of the counter that started last; null without one.
  static Node* FlyTarget();

 private:
  void Start() override;
};

/// Shows the small coins.
class MainPanel_smallRed : public RedCoinCounter {
 public:
  static Node* FlyTarget();

 private:
  void Start() override;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
