#include "rewards/wallet/WalletWithdrawal.h"

#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/host/AndroidApiExtension.h"
#include "bridge/host/ModelAndroidCallEvent.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "restaurant/GameDate.h"
#include "rewards/wallet/MyWallet_conditionLv.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"
#include "rewards/withdrawal/WithdrawAnswer.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

namespace {

/// The one tier for which the host may ask for a video first.
constexpr float kVideoTier = 0.3f;
// A later request of the same kind takes over the host's answer, so neither wait can be endless.
constexpr float kQueryPatience = 10;
constexpr float kVideoPatience = 90;
/// The line to the host is kept for the withdrawal through both waits, which are counted frame by frame.
constexpr float kHoldSeconds = kQueryPatience + kVideoPatience + 1;

void Toast(std::string_view text) { ShowPublicTip::Instance().Show(text); }

void Announce(const WithdrawAnswer& answer) {
  using enum WithdrawAnswer::Kind;
  // The player has been told already why nothing went out.
  if (answer.kind == Busy) return;
  const std::string_view text = answer.IsAccepted()               ? "提现成功"
                                : answer.kind == AlreadyWithdrawn ? "该额度只能提现一次,您已经提现过了"
                                : answer.kind == TooFrequent      ? "提现过于频繁"
                                                                  : "提现失败";
  Log("{}{}", answer.kind == AlreadyWithdrawn ? "" : "--", text);
  Toast(text);
}

/// Tells the player of the first condition that is not met.
bool CheckConditions(const Config_Big& tier) {
  if (MywallMgr::LevelsToPass(tier) > 0) {
    Toast(fmt::format("需要通关{}关", tier.passlevel));
    return false;
  }
  WriteLog("条件1满足");
  if (MywallMgr::LevelsToGain(tier) > 0) {
    UIManager::Instance().ShowPopUp<MyWallet_conditionLv>().SetInfo(tier.arriveLv);
    return false;
  }
  WriteLog("条件2满足");
  return true;
}

void CountWithdrawal(float paid) {
  constexpr float kSmallAmount = 0.5f;
  constexpr int kKeenViewer = 3;
  UmengDisMgr::Instance().CountOnPeoples(fmt::format("tx{}_get", Shortest(paid)));
  if (paid >= kSmallAmount) return;
  AndroidApiExtension::CallAndroidFunc("EventTo5", {1});
  if (GameDate::Instance().Data().CompleteVideos >= kKeenViewer)
    AndroidApiExtension::CallAndroidFunc("EventTo5", {3});
}

void Settle(const WithdrawAnswer& answer, float amount, const WalletWithdrawal::Report& callstate) {
  Announce(answer);
  if (!answer.IsBooked()) return callstate(false, 0);

  const float paid = answer.IsAccepted() ? amount : 0;
  MywalletDataMgr::Instance().WithdrawSucc(amount);
  Mywall_rewardMgr::Instance().SubReward(paid);
  CountWithdrawal(paid);
  callstate(true, paid);
  answer.ShowPopup(amount);
}

void Send(float amount, const WalletWithdrawal::Report& callstate, int lineHold = 0) {
  const std::string key = MywalletDataMgr::Instance().GetInfo(amount)->GetKey();
  RequestWithdrawal(
      key, [=](const WithdrawAnswer& answer) { Settle(answer, amount, callstate); }, {}, lineHold);
}

}  // namespace

void WalletWithdrawal::Attempt(float amount, Report callstate) {
  const Config_Big* tier = MywallMgr::Instance().RowOf(amount);
  if (!tier || !CheckConditions(*tier)) return callstate(false, 0);
  if (amount != kVideoTier) return Send(amount, callstate);
  // The line is kept from the tap until the withdrawal goes out, so that nothing the game asks by itself
  // meanwhile takes it. While it is busy the withdrawal is refused at once, before any video is asked for.
  const int hold = WeChat_AndroidHelps::Instance().Hold(kHoldSeconds);
  if (hold == 0) return Send(amount, callstate);
  StartRoutine(SendAfterVideo(amount, std::move(callstate), hold));
}

Routine WalletWithdrawal::SendAfterVideo(float amount, Report callstate, int lineHold) {
  // Shared with the callbacks, which may come after the wait is over.
  const auto needsVideo = std::make_shared<std::optional<bool>>();
  const auto mayGoOn = std::make_shared<std::optional<bool>>();

  ModelAndroidCallEvent::GetExtraParams("tx_video",
                                        [=](const std::string& answer) { *needsVideo = answer == "1"; });
  for (float waited = 0; !*needsVideo && waited < kQueryPatience; waited += DeltaTime()) co_await NextFrame();

  if (*needsVideo == true) {
    // The withdrawal waits for it, whatever becomes of the wallet.
    ModelAdControl::Instance().ShowVideoAd(
        Placement::Unowned("tx_video"), [=] { *mayGoOn = true; }, [=] { *mayGoOn = false; });
    for (float waited = 0; !*mayGoOn && waited < kVideoPatience; waited += DeltaTime()) co_await NextFrame();
  }
  if (*needsVideo == false || *mayGoOn == true) {
    Send(amount, callstate, lineHold);
  } else {
    Toast("提现失败");
    callstate(false, 0);
  }
  // A withdrawal that has gone out has ended the hold already.
  WeChat_AndroidHelps::Instance().Release(lineHold);
}

}  // namespace simmer
