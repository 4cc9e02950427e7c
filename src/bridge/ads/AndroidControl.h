#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/Callback.h"
#include "foundation/Singleton.h"

namespace simmer {

/// The host side of the older advertisement layer. It sends the calls, and keeps one action for each kind of
/// answer until the next request of that kind replaces it. Most senders leave an empty `para` out.
class AndroidControl : public Util::Singleton<AndroidControl> {
 public:
  using Text = const std::string&;

  // Requests.
  /// A rewarded video.
  void CallAndroidFunc(Text funcName, Text para, Callback complete, Callback close, Callback error);
  /// An interstitial; off Android it completes at once.
  void CallAndroidFunc(Text funcName, Text para, Callback complete, Callback error);
  /// A question without arguments, such as the device id.
  void CallAndroidFunc(Text funcName, Text para, Callback2 ready);
  void CallAndroidFunc(Text funcName, Text para, Callback ready);
  void CallAndroidExtraParams(Text funcName, Text para, Callback2 succ);
  void CallAndroidDynamicParams(Text funcName, Callback2 succ);
  void CallAndroidConfigParams(Text funcName, Callback2 succ);
  void CallConfigUrlParams(Text funcName, Callback2 succ, Callback fail);
  /// Off Android there are no parameters to be had, so `error` runs at once.
  void CallGetMessage(Text funcName, Text para, Callback complete, Callback error);

  // Calls without an answer.
  void CallAndroidFunc(Text funcName, Text para, int x, int y);
  void CallAndroidFunc(Text funcName, int x, int y);
  void CallAndroidFunc(Text funcName);
  void ShowBanner() { CallAndroidFunc("showBanner"); }
  void HideBanner(Text funcName) { CallAndroidFunc(funcName); }
  void HideMessageAd(Text funcName) { CallAndroidFunc(funcName); }
  void CallUmengOnEvent(Text id);
  void CallUmengOnEvent(Text id, Text value);
  void CallAndroidOnEvent(Text funcName, Text para, Text parb);
  void CallMyOnEvent(Text levelID, int type, int completeTime);
  void CallOnLogin() { CallAndroidFunc("myLogin"); }
  void CallRYTime(std::int64_t time);
  void CallAndroidStartMissionFunc(Text funcName, Text para);
  void CallAndroidUseToolsFunc(Text funcName, Text para) { CallAndroidStartMissionFunc(funcName, para); }
  void CallAndroidEndMissionFunc(Text funcName, Text para, bool isWin, Text failPara);
  void PlayShock(int val);

  // Answers.
  void CompleteCallback();
  void IntCompleteCallback();
  void SkipCallback();
  void ErrorCallback();
  void CloseCallback();
  void ReadyCallback();
  void NoUrlConfigCallback();
  void IntExtraParamsCompleteCallback(Text info);
  void DynamicParamsCompleteCallback(Text info);
  void ConfigParamsCompleteCallback(Text info);
  /// The answer to CallGetMessage.
  void GerExcString(Text message);

  Callback AdCompleteCallback;
  Callback AdIntCompleteCallback;
  Callback AdSkipCallback;
  Callback AdCloseCallback;
  Callback AdErrorCallback;
  Callback AdReadyCallback;
  Callback2 AdIntExtraParamsCallback;
  Callback2 DynamicInfoCallback;
  Callback2 ConifgInfoCallback;
  Callback NoConfigCallback;
  /// The placement parameters that were delivered last.
  std::string serverMessage;
  Callback AdSetServerMessageback;
  Callback AdSetServerMessagebackError;
};

}  // namespace simmer
