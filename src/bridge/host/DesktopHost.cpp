/*
 * Answers host requests from a fixed table of samples. Call finds the sample for the request's
 * name and delivers it as a host message before it returns, so the answer takes the usual way
 * through the receivers. A caller must therefore have its action in place before it makes the
 * request.
 */
#include "bridge/host/DesktopHost.h"

#include "bridge/Bridge.h"
#include "bridge/host/AndroidHelper.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

// One request and the message that answers it; a logLine, when there is one, is written before the
// answer goes out.
struct Sample {
  std::string_view request;
  const char* receiver;
  const char* method;
  const char* text;
  const char* logLine = nullptr;
};

constexpr Sample ToHelper(std::string_view request, const char* method, const char* text) {
  return {request, AndroidHelper::kName, method, text};
}

// The method is fixed to the success one, so no WeChat request in the table is answered with a
// failure.
constexpr Sample ToWeChat(std::string_view request, const char* text, const char* logLine = nullptr) {
  return {request, WeChat_AndroidHelps::kName, WeChatReceiver::kSuccessMethod, text, logLine};
}

constexpr const char* kSampleUserLine = ">>>>模拟:获取用户信息";
constexpr const char* kSampleHistory =
    R"({"data":[{"waKey":"dayOne03","fee":0.3,"count":1,"status":1,)"
    R"("createdAt":"2021 - 09 - 09 16:38:51","updatedAt":"2021 - 09 - 09 16:38:51"}]})";

// A request that is not listed gets no answer at all, so a new one that some caller waits for
// needs an entry here.
constexpr Sample kSamples[] = {
    ToHelper("showRwAd", "AdCompleteCallback", "1"),
    ToHelper("GetExtraParams", "IntAdExtraParamsCallback", "3#3"),
    ToHelper("GetDynamicInfo", "DynamicInfoCallback", "0:10:10"),
    ToHelper("GetDynamicInfo2", "DynamicInfoCallback", "0:10:10"),
    ToHelper("GetDynamicUrl", "NoConfigCallback", ""),
    ToWeChat("anonymousLogin", "vxq"),
    ToWeChat("wxLogin", "小馆掌柜#https://avatar.invalid/sample.png#123456000", kSampleUserLine),
    ToWeChat("GetWexinName_Url", "小馆掌柜#https://avatar.invalid/sample.png#", kSampleUserLine),
    ToWeChat("IsWXLogin", "0"),
    ToWeChat("wxTixian", "1"),
    ToWeChat("hbCoin", ""),
    ToWeChat("getGameInfo", ""),
    ToWeChat("weixinShare1", "分享成功"),
    ToWeChat("wxTixianHistory", kSampleHistory),
};

}  // namespace

void DesktopHost::Call(const std::string& method, const HostArguments& arguments) {
  const auto* sample = std::ranges::find(kSamples, method, &Sample::request);
  if (sample == std::end(kSamples)) return;
  if (sample->logLine) WriteLog(sample->logLine);
  // This key asks whether a withdrawal needs a video first; every other one asks for an interstitial's rule.
  const bool asks_for_switch = method == "GetExtraParams" && arguments == HostArguments{"tx_video"};
  // GetExtraParams with the key "tx_video" is answered "0", with another key "3#3"; the receiver
  // and method stay the same.
  DeliverHostMessage({sample->receiver, sample->method, asks_for_switch ? "0" : sample->text});
}

}  // namespace simmer
