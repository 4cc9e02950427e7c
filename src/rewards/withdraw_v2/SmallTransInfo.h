#pragma once

#include "engine/Widgets.h"
#include "rewards/withdraw_v2/WithdrawBase.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// The look of one tier's button. It rides on the button's node, and so ends with it.
class SmallTransInfo : public Component {
 public:
  static SmallTransInfo& On(Node& element, ConfigBase tier);

  virtual void SetClick(Action action);
  /// Shows it as selected or not. An `rmbCoins` above 0 also becomes its amount.
  virtual void IsChangeThis(bool value, int remains, float rmbCoins);
  virtual void SetInfo(int remains);

  ConfigBase mConfigBase;

 private:
  Ref<Button> Btn;
  Ref<Node> Ban, Remain;
  Ref<Text> RemainText, Rmb;
  Ref<Image> ClickMask;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
