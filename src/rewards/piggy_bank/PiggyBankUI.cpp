/*
 * Draws the piggy bank's deposit and hands the chosen amount to PiggyBankData for withdrawal. The
 * three toggles share pitchTgl: the one turned on writes its amount there, and OnWD sends what it
 * finds. PanelNeedUpdate and Refresh both lead to OnRefresh, which sets the toggles anew as well
 * as the texts.
 */
#include "rewards/piggy_bank/PiggyBankUI.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/data/Numbers.h"
#include "rewards/economy/Money.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/withdrawal/ExplainUI.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "screens/guide/GuideMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

constexpr int kCoinsPerCent = kCoinsPerYuan / 100;

}  // namespace

SIMMER_COMPONENT(PiggyBankUI);

void PiggyBankUI::Start() {
  AddOverrideListen(*btnClose, [this] { Hide(); });
  AddOverrideListen(*btnWD, [this] { OnWD(); });
  AddOverrideListen(*btnQuestion, [this] { OnQuestion(); });
  AddOverrideListen(*btnRecord, [this] { OnRecord(); });
  AddOverrideListen(*btnTomorrow, [this] { OnTomorrow(); });
  OfferAmount(*toggle03, "0.3");
  OfferAmount(*toggle05, "0.4");
  OfferAmount(*toggle1, "0.5");
  PiggyBankData::Instance().PanelNeedUpdate.Subscribe(*this, [this](bool) { OnRefresh(); });
}

// The label and the listener use the same string, so the amount shown is the amount sent. Turning
// a toggle off is ignored, and pitchTgl keeps its last amount.
void PiggyBankUI::OfferAmount(Toggle& toggle, std::string money) {
  toggle.GetNode().Get<Text>("Label").SetText("{}<size=22>元</size>", money);
  toggle.AddListener([this, money](bool on) {
    if (on) pitchTgl = money;
  });
}

void PiggyBankUI::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber("cqg_show");
}

void PiggyBankUI::Hide() {
  UIBase::Hide();
  GuideMgr::Instance().CompleteGuide(guide::kPiggyBank);
}

void PiggyBankUI::OnRefresh() {
  const auto& bank = PiggyBankData::Instance();
  const int deposit = bank.pigData.deposit;
  // Cuts the part of a cent off before formatting, so that rounding to two places can't show more
  // than the deposit holds.
  txtCash->SetText("≈{}元", Fixed(YuanOf(deposit - deposit % kCoinsPerCent), 2));
  txtIcon->SetText("{} <size=20>金猪币</size>", deposit);
  // Off first, so that turning it on is a change even if it was on already.
  toggle03->SetOn(false);
  toggle03->SetOn(true);

  const bool used = bank.IsTodayUsed();
  btnTomorrow->SetActive(used);
  btnWD->SetActive(!used);
  for (const auto& toggle : {toggle03, toggle05, toggle1}) toggle->GetNode().At("Image").SetActive(!used);
}

void PiggyBankUI::OnWD() {
  // Disabled until the callback runs, so a second tap can't send a second request meanwhile.
  btnWD->SetInteractable(false);
  // The callback holds the button and not the panel, and checks that it still exists when the
  // answer comes.
  PiggyBankData::Instance().Withdraw(std::string(pitchTgl), [button = btnWD] {
    if (button) button->SetInteractable(true);
  });
}

void PiggyBankUI::OnRecord() {
  UIManager::Instance().ShowPopUp<WithdrawRecordUI>().OnOpen(PiggyBankData::Instance().pigData.records);
}

void PiggyBankUI::OnQuestion() {
  UIManager::Instance().ShowPopUp<ExplainUI>().EnterPanelUpdate({
      "<size=25><color=#C5B8FF>1.游戏内观看视频，都会有一笔现金红包存入存钱罐。</color></size>",
      "<size=25><color=#C5B8FF>2.每日只可选择任意的金额，提现一次！</color></size>",
      "<size=25><color=#C5B8FF>3.次日0点以后，即可上线领取奖励！无需看广告！</color></size>",
  });
}

void PiggyBankUI::OnTomorrow() {
  ShowPublicTip::Instance().Show("开任意红包，均能获得金猪零钱！\n次日登录，即可立即提现哦！!");
}

}  // namespace simmer
