/*
 * Routes the host's answers, each a method name and a text, to the code that waits for them.
 * Receive looks the name up in a fixed table and runs the function beside it. Some answers go to
 * the pending actions in ModelAndroidCallEvent, others to AndroidControl, and the video's show and
 * close messages to GameLinks.
 */
#include "bridge/host/AndroidHelper.h"

#include "bridge/Bridge.h"
#include "bridge/ads/AndroidControl.h"
#include "bridge/host/ModelAndroidCallEvent.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

namespace {

using Text = const std::string&;

ModelAndroidCallEvent& Slots() { return ModelAndroidCallEvent::Instance(); }
AndroidControl& Older() { return AndroidControl::Instance(); }

void AdVideoMessage(Text msg) {
  Log("videoTime:{}", msg);
  // Only these two texts have an effect; any other is just logged.
  if (msg == "show") GameLinks::Instance().videoShown();
  if (msg == "close") GameLinks::Instance().videoClosed();
}

void CallBackAdMessage(Text message) {
  Older().GerExcString(message);
  Log("执行回调{}", message);
}

// The functions in the table capture nothing, so they convert to plain pointers and the table can
// be constexpr.
struct AnswerMethod {
  std::string_view name;
  void (*run)(Text);
};

// The names must match the host's exactly, case included. The last two entries do nothing on
// purpose of their answer, yet they make Receive return true for these names instead of reporting
// an unknown method.
constexpr AnswerMethod kAnswerMethods[] = {
    {"AdCompleteCallback", [](Text msg) { RunAction(Slots().VideoCallMsg, msg); }},
    {"AdIntCompleteCallback", [](Text msg) { RunAction(Slots().InitCallMsg, msg); }},
    {"IntAdExtraParamsCallback", [](Text info) { RunAction(Slots().ExtraParamsMsg, info); }},
    {"AdVideoMessage", AdVideoMessage},
    {"DynamicInfoCallback", [](Text info) { Older().DynamicParamsCompleteCallback(info); }},
    {"ConfigInfoCallback", [](Text info) { Older().ConfigParamsCompleteCallback(info); }},
    {"NoConfigCallback", [](Text) { Older().NoUrlConfigCallback(); }},
    {"AdSkipCallback", [](Text) { Older().SkipCallback(); }},
    {"AdErrorCallback", [](Text) { Older().ErrorCallback(); }},
    {"AdCloseCallback", [](Text) { Older().CloseCallback(); }},
    {"AdReadyCallback", [](Text) { Older().ReadyCallback(); }},
    {"CallBackAdMessage", CallBackAdMessage},
    {"AdIntCloseCallback", [](Text) {}},
    {"AdCompleteGameAwake", [](Text) {}},
};

}  // namespace

bool AndroidHelper::Receive(std::string_view method, const std::string& text) {
  const auto* answer = std::ranges::find(kAnswerMethods, method, &AnswerMethod::name);
  if (answer == std::end(kAnswerMethods)) return false;
  answer->run(text);
  return true;
}

}  // namespace simmer
