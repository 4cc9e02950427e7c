/*
 * Sends the older layer's calls to the host and keeps the actions that its answers will run. A
 * request stores its actions first and sends afterwards, so an answer that arrives during the call
 * already finds them. The answer methods then run what is stored. Video and extra-value answers
 * also come through the slots of ModelAndroidCallEvent, which the newer layer uses too, so the
 * latest request of either layer owns them. Reward and parameter actions are taken out as they
 * run; the others stay until they are replaced.
 */
#include "bridge/ads/AndroidControl.h"

#include "bridge/Bridge.h"
#include "bridge/host/AndroidApiExtension.h"
#include "bridge/host/ModelAndroidCallEvent.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

namespace {

constexpr std::string_view kSucceeded = "AndroidControl call succ";
constexpr std::string_view kFailed = "AndroidControl call Fail";
constexpr int kNoRepeat = -1;

void Send(const std::string& method, const HostArguments& arguments = {}) {
  AndroidApiExtension::CallAndroidFunc(method, arguments);
}

// An empty text becomes a call with no arguments, not a call with one empty argument.
HostArguments UnlessEmpty(const std::string& para) {
  return para.empty() ? HostArguments() : HostArguments{para};
}

void LogAndRun(std::string_view line, const auto& action, const auto&... values) {
  WriteLog(line);
  RunAction(action, values...);
}

}  // namespace

void AndroidControl::CallAndroidFunc(Text funcName, Text para, Callback complete, Callback close,
                                     Callback error) {
  AdCompleteCallback = std::move(complete);
  AdCloseCallback = std::move(close);
  AdErrorCallback = std::move(error);
  // A video is watched once: a repeated "1" must not refresh or advance anything again. One that was not
  // watched is settled as well, so that a late "1" cannot pay for it.
  ModelAndroidCallEvent::Instance().VideoCallMsg = [this](Text answer) {
    // An unknown answer settles nothing: the slot stays filled and a later "1" still pays.
    if (answer != "1" && answer != "0" && answer != "Error" && answer != "fail") return;
    // The slot is emptied before the reward runs. A reward that asks for another video fills it
    // anew, and clearing it afterwards would wipe that request.
    ModelAndroidCallEvent::Instance().VideoCallMsg = nullptr;
    if (answer == "1") return CompleteCallback();
    AdCompleteCallback = nullptr;
  };
  GameLinks::Instance().skipNextAwaken();
  Send(funcName, UnlessEmpty(para));
}

void AndroidControl::CallAndroidFunc(Text funcName, Text para, Callback complete, Callback error) {
  AdIntCompleteCallback = std::move(complete);
  // Videos and interstitials share this failure action, so the newer request of the two decides
  // what a failure runs.
  AdErrorCallback = std::move(error);
  if (!AndroidApiExtension::IsAndroid()) return IntCompleteCallback();
  Send(funcName, UnlessEmpty(para));
}

void AndroidControl::CallAndroidFunc(Text funcName, Text, Callback2 ready) {
  // Dropping the old failure action keeps a failure reported from now on from running one that
  // belongs to an earlier advertisement.
  AdErrorCallback = nullptr;
  CallAndroidExtraParams(funcName, "", std::move(ready));
}

void AndroidControl::CallAndroidFunc(Text funcName, Text para, Callback ready) {
  AdReadyCallback = std::move(ready);
  AdErrorCallback = nullptr;
  Send(funcName, UnlessEmpty(para));
}

// Both layers hear extra values through one answer method, so this takes over the newer layer's slot.
void AndroidControl::CallAndroidExtraParams(Text funcName, Text para, Callback2 succ) {
  AdIntExtraParamsCallback = std::move(succ);
  ModelAndroidCallEvent::Instance().ExtraParamsMsg = [this](Text info) {
    IntExtraParamsCompleteCallback(info);
  };
  Send(funcName, UnlessEmpty(para));
}

void AndroidControl::CallAndroidDynamicParams(Text funcName, Callback2 succ) {
  DynamicInfoCallback = std::move(succ);
  Send(funcName);
}

void AndroidControl::CallAndroidConfigParams(Text funcName, Callback2 succ) {
  ConifgInfoCallback = std::move(succ);
  Send(funcName);
}

void AndroidControl::CallConfigUrlParams(Text funcName, Callback2 succ, Callback fail) {
  // The success action goes into the slot that CallAndroidConfigParams fills; the failure action
  // has its own, which NoUrlConfigCallback runs.
  NoConfigCallback = std::move(fail);
  CallAndroidConfigParams(funcName, std::move(succ));
}

void AndroidControl::CallGetMessage(Text funcName, Text para, Callback complete, Callback error) {
  // Returns before anything is stored, so actions kept from an earlier request are left as they
  // were.
  if (!AndroidApiExtension::IsAndroid()) return RunAction(error);
  AdSetServerMessageback = std::move(complete);
  AdSetServerMessagebackError = std::move(error);
  Send(funcName, {para});
}

void AndroidControl::CallAndroidFunc(Text funcName, Text para, int x, int y) {
  // An empty `para` drops the coordinates as well, and the host gets a call without arguments.
  Send(funcName, para.empty() ? HostArguments() : HostArguments{para, x, y});
}

void AndroidControl::CallAndroidFunc(Text funcName, int x, int y) { Send(funcName, {x, y}); }
void AndroidControl::CallAndroidFunc(Text funcName) { Send(funcName); }
void AndroidControl::CallUmengOnEvent(Text id) { Send("umengOnEvent", {id}); }
void AndroidControl::CallUmengOnEvent(Text id, Text value) { Send("umengOnEvent", {id, value}); }

void AndroidControl::CallAndroidOnEvent(Text funcName, Text para, Text parb) {
  // The second value is optional: when it is empty the event goes out with one argument.
  Send(funcName, parb.empty() ? HostArguments{para} : HostArguments{para, parb});
}

void AndroidControl::CallMyOnEvent(Text levelID, int type, int completeTime) {
  Send("myOnEvent", {levelID, type, completeTime});
}

void AndroidControl::CallRYTime(std::int64_t time) { Send("ryGameTime", {time}); }
void AndroidControl::CallAndroidStartMissionFunc(Text funcName, Text para) { Send(funcName, {para}); }

void AndroidControl::CallAndroidEndMissionFunc(Text funcName, Text para, bool isWin, Text failPara) {
  Send(funcName, {para, isWin, failPara});
}

// The value travels as a list with one entry, followed by the marker for no repetition.
void AndroidControl::PlayShock(int val) { Send("StartShock", {std::vector<std::int64_t>{val}, kNoRepeat}); }

void AndroidControl::CompleteCallback() {
  // The action is moved out before it runs, so a second completion finds nothing to pay. The event
  // below comes after the payment and is raised even when no action was stored.
  RunAction(std::exchange(AdCompleteCallback, {}));
  GameLinks::Instance().afterRewardedVideo();
}

// This action stays stored after it has run, so each further answer runs it again until the next
// interstitial request replaces it.
void AndroidControl::IntCompleteCallback() { LogAndRun(kSucceeded, AdIntCompleteCallback); }
void AndroidControl::SkipCallback() { LogAndRun(kFailed, AdSkipCallback); }
void AndroidControl::ErrorCallback() { LogAndRun(kFailed, AdErrorCallback); }
void AndroidControl::CloseCallback() { RunAction(AdCloseCallback); }
void AndroidControl::ReadyCallback() { RunAction(AdReadyCallback); }
void AndroidControl::NoUrlConfigCallback() { RunAction(NoConfigCallback); }
void AndroidControl::IntExtraParamsCompleteCallback(Text info) {
  LogAndRun(kSucceeded, AdIntExtraParamsCallback, info);
}
void AndroidControl::DynamicParamsCompleteCallback(Text info) { RunAction(DynamicInfoCallback, info); }
void AndroidControl::ConfigParamsCompleteCallback(Text info) { RunAction(ConifgInfoCallback, info); }

void AndroidControl::GerExcString(Text message) {
  Log("{}??????{}", message, AdSetServerMessageback ? "Callback" : "");
  // An empty message means that the host has no parameters, and the failure action runs once.
  if (message.empty()) {
    LogAndRun("没有取到数据 执行弹广告", std::exchange(AdSetServerMessagebackError, {}));
    Log("没有取到数据 执行结束");
  } else if (AdSetServerMessageback) {
    // The text is stored before the action runs, because the action takes no argument and reads it
    // from here, as AdControl's rule check does. A message that nobody waits for is dropped and
    // leaves the earlier text in place.
    serverMessage = message;
    // Taken out first, so an action that asks for parameters again keeps its new entry.
    RunAction(std::exchange(AdSetServerMessageback, {}));
    Log("回调执行完毕{}", serverMessage);
  }
}

}  // namespace simmer
