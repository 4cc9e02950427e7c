/*
 * Runs the wallet screen around one shared selection. Start builds a button for each amount in
 * MywallMgr's keys; a tap on one stores it in BeClickBtn, and the change makes ExplainSelection
 * rewrite the progress, condition and balance texts. A change of balance does the same. Withdraw
 * passes the selected tier to WalletWithdrawal through its button and waits for the report.
 */
#include "rewards/wallet/MyWallet.h"

#include "bridge/PBGameDataMgr.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/Goal.h"
#include "rewards/wallet/AvatarIcon.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"
#include "rewards/wallet/Progress.h"
#include "rewards/withdrawal/WithdrawHistory.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "screens/settings/LegalLinks.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

namespace {

// Held by the App rather than by the screen, so the tier buttons can reach it through the static
// BeClickBtn.
struct Selection {
  Observable<Ref<MyWallet_item>> tier;
};

float Balance() { return Mywall_rewardMgr::Instance().MywallValue.Get(); }

/// Tiers under one yuan are earned by passing levels rather than by saving up.
bool IsSmall(float amount) { return amount < 1; }

float ProgressOf(float amount, float balance) {
  const Config_Big* tier = MywallMgr::Instance().RowOf(amount);
  if (!tier || !IsSmall(amount)) return ShareOfGoal(balance, amount);
  // The level being played is not passed yet, hence the - 1: on level 3, with a tier that needs 5,
  // the share is 2 of 5.
  return ShareOfGoal(MainGameMgr::Instance().GetPlayingLevel() - 1, tier->passlevel);
}

std::string ConditionOf(float amount, float balance) {
  const Config_Big* tier = MywallMgr::Instance().RowOf(amount);
  // A tier of one yuan or more names the balance as its condition until the balance suffices, and
  // its level condition after that. Passed levels come before player level when a tier has both.
  if (tier && (IsSmall(amount) || balance >= amount)) {
    if (tier->passlevel >= 1) return fmt::format("通过{}关关卡", tier->passlevel);
    if (tier->arriveLv >= 1) return fmt::format("等级达到{}级", tier->arriveLv);
  }
  return fmt::format("余额满足{}元", Shortest(amount));
}

RecordsData RecordOf(WithdrawHistory::HisotryInfo entry) {
  std::ranges::replace(entry.createdAt, 'T', ' ');
  return {entry.waKey, entry.createdAt, static_cast<float>(entry.fee), entry.status};
}

void ShowRecords() {
  const Ref<WithdrawRecordUI> popup = &UIManager::Instance().ShowPopUp<WithdrawRecordUI>();
  WithdrawHistory::GetHistoryInfo([popup](const WithdrawHistory::List& history) {
    // The answer may come after the popup has gone, or without a list.
    if (!history || !popup) return;
    std::vector<RecordsData> records;
    std::ranges::transform(*history, std::back_inserter(records), RecordOf);
    popup->OnOpen(records);
  });
}

}  // namespace

SIMMER_COMPONENT(MyWallet);

Observable<Ref<MyWallet_item>>& MyWallet::BeClickBtn() { return App::Current().Get<Selection>().tier; }

void MyWallet::Show() {
  UIBase::Show();
  SelectTarget();
  UmengDisMgr::Instance().CountOnNumber("tx_show");
}

void MyWallet::Hide() {
  UIBase::Hide();
  ModelAdControl::Instance().ShowInitAd("tx_close_half");
}

void MyWallet::Start() {
  BuildTiers();
  // Show selects too, but finds no button while mlist_wall is still empty.
  SelectTarget();
  BindLegalLinks(*YHXYBtn, *YSZCBtn, {.agreementPath = "/1/plomvi-user.html"});
  AddOverrideListen(*Closebtn, [this] { Hide(); });
  AddOverrideListen(*TXBtn, [this] { Withdraw(); });
  AddOverrideListen(*TXJLBtn, ShowRecords);

  BeClickBtn().OnChange(*this, [this](const auto&) { ExplainSelection(); });
  Mywall_rewardMgr::Instance().MywallValue.Subscribe(*this, [this](float balance) {
    RmbInfo->SetText("<color=#7b4239>现金金额:</color> <color=#EB331F>{}元</color>", Fixed(balance, 2));
    ExplainSelection();
  });
  ID->SetText("ID:{}", PBGameDataMgr::Instance().GetData().AnonymousID.value_or(""));
  FollowAvatar(*AvatarIcon);
}

void MyWallet::BuildTiers() {
  for (const float amount : MywallMgr::Instance().keys) {
    auto& button = (mlist_wall.empty() ? *FrameItem : FrameItem->Clone()).Get<MyWallet_item>();
    // The lookup can be dereferenced because MywallMgr registers each amount in keys with
    // MywalletDataMgr.
    button.SetInfo(amount, MywalletDataMgr::Instance().GetInfo(amount)->ID);
    mlist_wall.emplace_back(&button);
  }
  FrameItem->SetActive(!mlist_wall.empty());
}

void MyWallet::SelectTarget() {
  // Clearing first leaves nothing selected when no button matches the target.
  BeClickBtn().Set({});
  const float target = MywallMgr::Instance().TargetTier();
  for (const Ref<MyWallet_item>& button : mlist_wall) {
    // Exact comparison works here, as both floats come unchanged from MywallMgr's keys.
    if (button->Rmb == target) BeClickBtn().Set(button);
  }
}

void MyWallet::ExplainSelection() {
  const Ref<MyWallet_item> selected = BeClickBtn().Get();
  selected ? SetDir(true, Balance(), selected->Rmb) : SetDir(false, 0, 0);
}

void MyWallet::SetDir(bool isShow, float nowvalue, float targetvalue) {
  TXSM->SetActive(isShow);
  SchdumeImage->fillAmount = ProgressOf(targetvalue, nowvalue);
  SchduleText->SetText("进度:{}%", PercentText(SchdumeImage->fillAmount));
  ChangeRmb->SetText("{}元提现说明:", Shortest(targetvalue));
  ConditionDir->SetText("[ 提现条件 ]:   <color=#EB331F>{}</color>", ConditionOf(targetvalue, nowvalue));
  MyRmb->SetText("当前余额:   <color=#EB331F>{}元</color>", Fixed(nowvalue, 2));
}

void MyWallet::Withdraw() {
  const Ref<MyWallet_item> selected = BeClickBtn().Get();
  if (!selected) return;
  if (Balance() < selected->Rmb) return ShowPublicTip::Instance().Show("余额不足");

  // The button stays off until the report arrives, so a second tap can't start another attempt
  // during the wait, which may include a video.
  TXBtn->SetInteractable(false);
  selected->ClickTX([button = TXBtn](bool success, float) {
    if (button) button->SetInteractable(true);
    // Success means that a use was spent, even where nothing was paid, so a tier has to be chosen
    // again.
    if (success) BeClickBtn().Set({});
  });
}

}  // namespace simmer
