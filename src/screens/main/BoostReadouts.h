#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The faces of the two boost buttons: their countdowns, and the meter that earns a hot sale.
class BoostReadouts : public Component {
 public:
  void Listen();
  void ShowHotSellMeter();

  Ref<Text> downTimeText, hotSellTimeText, hotSellText;
  Ref<Image> hotSellPro;
  /// What the double-earnings button shows while its boost runs, and otherwise.
  std::vector<Ref<Node>> earnRunning;
  Ref<Node> earnIdle;
  SIMMER_BIND(Component, downTimeText, hotSellTimeText, hotSellText, hotSellPro, earnRunning, earnIdle)

 private:
  void ShowEarning(bool running);
  void ShowHotSelling(bool running);
};

}  // namespace simmer
