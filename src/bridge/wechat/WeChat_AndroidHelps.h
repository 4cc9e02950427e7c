#pragma once

#include <deque>

#include "bridge/wechat/WeChatReceiver.h"
#include "engine/host/Host.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Sends WeChat requests and receives their answers. An answer reaches whoever asked last, which would let
/// another request's success read as "paid"; so a withdrawal gets the line to itself.
class WeChat_AndroidHelps : public Singlton<WeChat_AndroidHelps>, public WeChatReceiver {
 public:
  /// How long a withdrawal waits for its answer, and for the answers to earlier requests, before it gives up.
  static constexpr float kWithdrawalSeconds = 60;

  /// Makes the two actions the pending pair and calls the host: now, or when the pending withdrawal is over.
  void Request(const std::string& method, const HostArguments& arguments, Callback2 success,
               Callback2 failure);

  /// Runs `start` once every earlier request has been answered, and `timeOut` if EndWithdrawal does not
  /// follow in time.
  void BeginWithdrawal(Callback start, Callback timeOut);
  /// Request without the wait, for the pending withdrawal's own steps. Each of them takes one answer only.
  void Send(const std::string& method, const HostArguments& arguments, Callback2 success, Callback2 failure);
  void EndWithdrawal();

  void OnCompleteCallback(const std::string& text) override { Answer(CompleteCallback, text); }
  void OnFaildCallback(const std::string& text) override { Answer(FaildCallback, text); }

 private:
  struct Withdrawal {
    Callback start;  ///< Absent once it has run.
    Callback timeOut;
  };

  void Answer(Callback2 action, const std::string& text);
  void TakeLine();
  void StartWithdrawal();
  bool IsWithdrawalUnderWay() const { return !withdrawals_.empty() && !withdrawals_.front().start; }
  bool IsWithdrawalWaiting() const { return !withdrawals_.empty() && withdrawals_.front().start; }

  int unanswered_ = 0;
  /// The first one has the line.
  std::deque<Withdrawal> withdrawals_;
  std::vector<Callback> heldRequests_;
  /// What the pending withdrawal heard last.
  std::optional<std::string> lastAnswer_;
  Job deadline_;
};

}  // namespace simmer
