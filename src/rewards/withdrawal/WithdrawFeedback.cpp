#include "rewards/withdrawal/WithdrawFeedback.h"

#include "bridge/ads/AdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/withdrawal/WithdrawAnswer.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

bool WithdrawFeedback::Withdraw(float currGold, const std::string& key, Record action, Result callBack) {
  if (ConfigMgr::Instance().IsRestrictWD(currGold)) {
    ShowCapRefusal(currGold);
    return false;
  }
  WeChatContral::Instance().Withdraw(
      key, [=](const std::string& answer) { Settle(answer, currGold, key, action, callBack); });
  AdControl::Instance().ShowRwAd("tx_video");
  return true;
}

void WithdrawFeedback::Settle(std::string_view answer, float yuan, const std::string& key,
                              const Record& action, const Result& callBack) {
  const WithdrawAnswer outcome(answer);
  outcome.ShowToast();
  outcome.ShowPopup(yuan);
  if (outcome.IsBooked()) RunAction(action, key, yuan, outcome.RecordState());
  RunAction(callBack, outcome.IsBooked());
}

void WithdrawFeedback::ShowCapRefusal(float yuan) {
  ShowText(fmt::format("很遗憾！\n今日【{}元】提现用户已达到1500/1500名，\n请明日再试或尝试其他提现额度。",
                       Shortest(yuan)));
}

void WithdrawFeedback::ShowText(std::string_view str) {
  WriteLog(str);
  ShowPublicTip::Instance().Show(str);
}

}  // namespace simmer
