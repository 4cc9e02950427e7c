#include "rewards/withdrawal/WithdrawFeedback.h"

#include "bridge/ads/AdControl.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"
#include "rewards/economy/ConfigMgr.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

bool WithdrawFeedback::Withdraw(float currGold, const std::string& key, Record action, Result callBack) {
  if (!CheckCap(currGold)) return false;
  // A refusal on a busy line comes within the call, and is no answer.
  const auto refused = std::make_shared<bool>(false);
  // The video follows a withdrawal that has gone out; one refused while the line was busy has none.
  RequestWithdrawal(
      key,
      [=](const WithdrawAnswer& answer) {
        if (answer.kind == WithdrawAnswer::Kind::Busy) return void(*refused = true);
        Settle(answer, currGold, key, action, callBack);
      },
      [] { AdControl::Instance().ShowRwAd(Placement::Unowned("tx_video")); });
  return !*refused;
}

void WithdrawFeedback::Settle(const WithdrawAnswer& answer, float yuan, const std::string& key,
                              const Record& action, const Result& callBack) {
  answer.ShowToast();
  answer.ShowPopup(yuan);
  if (answer.IsBooked()) RunAction(action, key, yuan, answer.RecordState());
  RunAction(callBack, answer.IsBooked());
}

bool WithdrawFeedback::CheckCap(float yuan, bool hasKey) {
  if (hasKey && !ConfigMgr::Instance().IsRestrictWD(yuan)) return true;
  ShowText(fmt::format("很遗憾！\n今日【{}元】提现用户已达到1500/1500名，\n请明日再试或尝试其他提现额度。",
                       Shortest(yuan)));
  return false;
}

void WithdrawFeedback::ShowText(std::string_view str) {
  WriteLog(str);
  ShowPublicTip::Instance().Show(str);
}

}  // namespace simmer
