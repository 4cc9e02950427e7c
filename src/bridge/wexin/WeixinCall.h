#pragma once

#include "bridge/wexin/CallAndroid.h"
#include "foundation/Singlton.h"

namespace simmer::wexin {

/// The front of the second WeChat layer: it logs in first where a request needs it.
class WeixinCall : public Singlton<WeixinCall> {
 public:
  static void Init();
  static bool Isinited() { return Instance().inited_; }
  /// Whether a request is under way.
  static bool WeixinCalling() { return Instance().calling_; }

  static void Login(CallAction action);
  static void Push_Withdraw(const std::string& key, CallAction action);
  static void Pull_WithdrawHistory(CallAction action);

 private:
  /// Marks a request as under way until the returned action has run.
  static CallAction Tracked(CallAction action);
  static void WhenLoggedIn(std::function<void(CallAction)> request, CallAction action);

  bool inited_ = false;
  bool calling_ = false;
};

using WexinCall = WeixinCall;

}  // namespace simmer::wexin
