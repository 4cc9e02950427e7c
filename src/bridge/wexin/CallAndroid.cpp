/*
 * Sends this layer's requests and turns the host's text answers into CallInfo values. Each request
 * names a reader for either outcome, and Report ties it to the caller's action, so a login is
 * already stored when the action runs.
 */
#include "bridge/wexin/CallAndroid.h"

#include "bridge/wexin/WeChat_AndroidHelps.h"
#include "bridge/wexin/WeixinUserInfo.h"
#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer::wexin {

namespace {

using Text = const std::string&;

CallInfo Success(Text) { return {}; }
CallInfo Failure(Text text) { return {CallState::Faild, 0, text}; }

CallInfo StoreUser(Text text) {
  const auto user = LoginAnswer::Parse(text);
  // A success answer that does not parse is reported as a failure, and the stored user stays as it
  // was.
  if (!user) return Failure(text);
  WeixinUserInfo::Name() = user->name;
  WeixinUserInfo::Url() = user->avatarUrl;
  WeixinUserInfo::ID() = user->id;
  WeixinUserInfo::IsLogined() = true;
  WeixinUserInfo::SaveData();
  return {};
}

CallInfo FailureWithCode(Text text) {
  const auto pieces = Split(text, ':');
  if (pieces.size() < 2) return Failure(text);
  // "213:wait" gives the code 213 and the message "wait"; a first piece that is no number gives 0.
  return {CallState::Faild, ParseInt(pieces[0]).value_or(0), pieces[1]};
}

Callback2 Report(const CallAction& action, CallInfo (*read)(Text)) {
  return [action, read](Text text) { RunAction(action, read(text)); };
}

}  // namespace

void CallAndroid::Login(CallAction action) {
  WeChat_AndroidHelps::Request(CallName::Login, {}, Report(action, StoreUser), Report(action, Failure));
}

void CallAndroid::Push_Withdraw(Text key, CallAction action) {
  WeChat_AndroidHelps::Request(CallName::Withdraw, {key}, Report(action, Success),
                               Report(action, FailureWithCode));
}

void CallAndroid::Pull_WithdrawHistory(CallAction action) {
  WeChat_AndroidHelps::Request(CallName::WithdrawHistory, {}, Report(action, Success),
                               Report(action, Failure));
}

}  // namespace simmer::wexin
