#include "rewards/withdrawal/WithdrawSucceedUI.h"

namespace simmer {

SIMMER_COMPONENT(WithdrawSucceedUI);

void WithdrawSucceedUI::Start() {
  AddOverrideListen(*btnClose1, [this] { Hide(); });
  AddOverrideListen(*btnClose2, [this] { Hide(); });
  AddOverrideListen(*btnIcon, [] {});
}

void WithdrawSucceedUI::OnShow(const std::string& str) {
  txtState->SetText("商家转账入账通知");
  txtReward->SetText(str);
  imgState->SetSprite("Icons/success");
}

void WithdrawSucceedUI::OnShow2(const std::string& str) {
  txtState->SetText("商家转账审核中");
  txtReward->SetText(str + "(审核中)");
  imgState->SetSprite("Icons/clock");
}

}  // namespace simmer
