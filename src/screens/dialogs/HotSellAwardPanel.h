#pragma once

#include "screens/dialogs/RestaurantOnlyPanel.h"

namespace simmer {

/// Pays a hot sale's takings, tripled for a video.
class HotSellAwardPanel : public RestaurantOnlyPanel {
 public:
  /// Offers the takings that an earlier run left uncollected.
  static void OfferLeftOver();

  void Show() override;
  void Hide() override;
  void RefrishUI();
  void GetDoubleWard();

  Ref<Text> addNum_Text;
  Ref<Text> lastTimesText_Text;
  Ref<Button> doubleBtn_Button;
  Ref<Button> exitBtn_Button;
  SIMMER_BIND(UIBase, addNum_Text, lastTimesText_Text, doubleBtn_Button, exitBtn_Button)

 private:
  void Start() override;
  void Collect(int factor);
};

}  // namespace simmer
