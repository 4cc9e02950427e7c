/*
 * Puts a login before a withdrawal or history request when no user is logged in. The caller's
 * action is wrapped by Tracked first, so the shared calling_ flag is set through both steps.
 */
#include "bridge/wexin/WeixinCall.h"

#include "bridge/wexin/WeChat_AndroidHelps.h"
#include "bridge/wexin/WeixinUserInfo.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer::wexin {

void WeixinCall::Init() {
  if (!std::exchange(Instance().inited_, true)) WeChat_AndroidHelps::Init();
}

void WeixinCall::Login(CallAction action) { CallAndroid::Login(Tracked(std::move(action))); }

void WeixinCall::Push_Withdraw(const std::string& key, CallAction action) {
  WhenLoggedIn(std::bind_front(CallAndroid::Push_Withdraw, key), Tracked(std::move(action)));
}

void WeixinCall::Pull_WithdrawHistory(CallAction action) {
  WhenLoggedIn(CallAndroid::Pull_WithdrawHistory, Tracked(std::move(action)));
}

CallAction WeixinCall::Tracked(CallAction action) {
  Instance().calling_ = true;
  return [action](const CallInfo& result) {
    // The flag drops after the action returns, so it is still set while the action runs.
    RunAction(action, result);
    Instance().calling_ = false;
  };
}

void WeixinCall::WhenLoggedIn(std::function<void(CallAction)> request, CallAction action) {
  if (WeixinUserInfo::IsLogined()) return request(action);
  CallAndroid::Login([request, action](const CallInfo& login) {
    // A failed login becomes the result of the whole call, and the request is not sent.
    login.State == CallState::Success ? request(action) : action(login);
  });
}

}  // namespace simmer::wexin
