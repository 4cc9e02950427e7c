#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "bridge/Callback.h"
#include "foundation/Singlton.h"

namespace simmer {

/// One function for each WeChat request of the host.
class Wechat : public Singlton<Wechat> {
 public:
  using Text = const std::string&;

  void AnonymousLogin(Callback2 success, Callback2 failure);
  void CleanServerCoinData(Callback2 success, Callback2 failure);
  void IsLogin(Callback2 success, Callback2 failure = {});
  void Login(Callback2 success, Callback2 failure);
  void PushCoins(Text key, float speed, int maxLv, Callback2 success, Callback2 failure);
  void WithdrawHistory(Callback2 success, Callback2 failure);
  void GetUserData(Callback2 success, Callback2 failure);
  void GetGameInfo(Callback2 success, Callback2 failure);
  void Share(Callback2 success, Callback2 failure);
  // The steps of a withdrawal, which go out at once on a free line: see WeChatContral::Withdraw. The payout
  // follows the answer to its login, when there was one.
  void LoginToWithdraw(Callback2 success, Callback2 failure, Callback unanswered);
  void Withdraw(Text key, Callback2 success, Callback2 failure, Callback unanswered,
                const std::optional<std::string>& loginAnswer);

  // The payout service's own analytics, and their parameter keys. They get no answer.
  static constexpr const char* playerLv = "expand1";
  static constexpr const char* CreatCoins = "expand2";
  static constexpr const char* CarMaxLv = "expand3";
  static constexpr const char* Expand4 = "expand4";
  static constexpr const char* Expand5 = "expand5";
  static constexpr const char* TaskID = "expand6";
  static constexpr const char* Expand7 = "expand7";
  static constexpr const char* Expand8 = "expand8";

  void CountLogic();
  /// With one to four keys and their values.
  void CountEvent(Text eventID, std::initializer_list<std::pair<std::string, std::string>> values);
  void CountLevel(Text levelID, int type, int completeTime);
};

}  // namespace simmer
