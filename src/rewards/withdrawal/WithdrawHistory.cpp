#include "rewards/withdrawal/WithdrawHistory.h"

#include "bridge/host/AndroidApiExtension.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "engine/data/Records.h"

namespace simmer {

void WithdrawHistory::GetHistoryInfo(std::function<void(const List&)> callinfo) {
  GetHisotryData([callinfo](const std::string& answer) {
    callinfo(ParseRecord<HistoryAllData>(answer).value_or(HistoryAllData()).data);
  });
}

void WithdrawHistory::GetHisotryData(Callback2 callbackMsg) {
  if (!AndroidApiExtension::IsAndroid()) return callbackMsg(Content().Read("Test/HistoryLog.json"));
  WeChat_AndroidHelps::Instance().Request("WeixinTixianHistory", {}, callbackMsg, callbackMsg);
}

void WithdrawHistory::CallAndroid(const std::string& func, const HostArguments& arguments) {
  AndroidApiExtension::CallAndroidFunc(func, arguments);
}

}  // namespace simmer
