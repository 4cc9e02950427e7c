#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Confirms a withdrawal that the payout service has accepted.
class WithdrawSucceedUI : public UIBase {
 public:
  /// The amount in yuan was paid.
  void OnShow(const std::string& str);
  /// The amount in yuan is under review.
  void OnShow2(const std::string& str);

  Ref<Button> btnClose1, btnClose2, btnIcon;
  Ref<Text> txtReward, txtState;
  Ref<Image> imgState;
  SIMMER_BIND(UIBase, btnClose1, btnClose2, btnIcon, txtReward, txtState, imgState)

 private:
  void Start() override;
};

}  // namespace simmer
