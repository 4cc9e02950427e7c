#pragma once

#include <optional>
#include <string>

#include "bridge/Callback.h"
#include "bridge/wechat/WithdrawCodes.h"
#include "engine/core/Fields.h"
#include "engine/gfx/Picture.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The player's accounts and cash withdrawals.
class WeChatContral : public Singlton<WeChatContral> {
 public:
  struct UserData {
    std::string name;
    Picture UrlSprite;
    std::string userId;
    SIMMER_FIELDS(name, UrlSprite, userId)
  };

  static std::optional<UserData> StoredUser();

  /// Clears the envelope coins on the server, then loads the stored user and checks the login.
  void Init();
  /// Gives the anonymous id, or nothing when the login failed.
  void AnonymousLogin(std::function<void(const std::optional<std::string>&)> callmsg);
  void Login(std::function<void(bool)> callback);
  /// What a withdrawal tells its screen besides its answer.
  struct WithdrawalNotices {
    /// The line to the host is busy, free again within so many seconds at the latest: nothing was sent, and
    /// `callback` does not run. The player has been told so. Without this, `callback` hears "".
    std::function<void(int seconds)> refused;
    /// Its request has gone to the host.
    Callback sent;
    /// Its request, or the login before it, was given up without an answer. Without this, `callback` hears
    /// "".
    Callback unanswered;
    /// The hold that has kept the line for it since the player's tap (WeChat_AndroidHelps::Hold), if any.
    int lineHold = 0;
  };

  /// Logs in if need be. Answers once: "1" when paid (at once off Android), else the service's failure text
  /// (read it with HasWithdrawCode), or "" when the login failed. While the line to the host is busy it sends
  /// nothing, and says so.
  void Withdraw(const std::string& key, Callback2 callback, WithdrawalNotices notices);
  void Withdraw(const std::string& key, Callback2 callback) { Withdraw(key, std::move(callback), {}); }
  void PushCoins(const std::string& key, float speed, int maxLv, std::function<void(bool)> callback);
  /// Raises OnClear and OnAddWithdraw for the server's history, then runs `callback`.
  void GetHistory(Callback callback = {});

  void WithdrawHistory(Callback2 success, Callback2 failure);
  void GetUserData(Callback2 success, Callback2 failure);
  void GetGameInfo(Callback2 success, Callback2 failure);
  void Share(Callback2 success, Callback2 failure);
  /// A sample of the payout server's parameters, as JSON.
  static std::string GetMes();

  Observable<std::string> UserName;
  /// The avatar's address, for Picture::Download; empty until a login.
  Observable<std::string> UserUrl;
  Observable<Picture> UserUrl_sprite;
  Observable<bool> mWexinIsLogin;
  std::string userId;

  /// One record of the server's history.
  Event<const std::string& /*waKey*/, const std::string& /*time*/, float /*rmb*/, int /*status*/>
      OnAddWithdraw;
  /// The server's history is about to be delivered afresh.
  Event<> OnClear;

 private:
  void LoadPlayerState();
  void DownloadAvatar(const std::string& url);
  void SaveUser() const;
  void FinishLogin(const std::string& answer, const std::function<void(bool)>& callback);
  void LoginAndWithdraw(const std::string& key, const Callback2& callback, const WithdrawalNotices& notices);
  void DeliverHistory(const std::string& text, const Callback& callback);

  Job avatarWatch_;
};

}  // namespace simmer
