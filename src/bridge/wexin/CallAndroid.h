#pragma once

#include <functional>
#include <string>

namespace simmer::wexin {

enum class CallState { Success, Faild };

struct CallInfo {
  CallState State = CallState::Success;
  /// 0 unless a failed withdrawal carries a code.
  int ErrorCode = 0;
  std::string Msg;
};

using CallAction = std::function<void(const CallInfo&)>;

struct CallName {
  static constexpr const char* Login = "WeixinLogin";
  static constexpr const char* Withdraw = "WeixinTixianV2";
  static constexpr const char* WithdrawHistory = "WeixinTixianHistory";
  static constexpr const char* Login_ios = Login;
  static constexpr const char* Withdraw_ios = Withdraw;
  static constexpr const char* WithdrawHistory_ios = WithdrawHistory;
};

/// The three requests, with the host's texts turned into results.
struct CallAndroid {
  static void Login(CallAction action);
  static void Push_Withdraw(const std::string& key, CallAction action);
  static void Pull_WithdrawHistory(CallAction action);
};

using CallIos = CallAndroid;

}  // namespace simmer::wexin
