#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "bridge/wechat/WeChatReceiver.h"
#include "engine/host/Host.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Sends WeChat requests and receives their answers. An answer does not say which request it belongs to, so
/// requests are told apart by time alone: one is out at a time, each waits a bounded time for its answer, and
/// a quiet spell after it takes up whatever the host sends late or twice. The bounds are what the game asks
/// of a host (see the bridge notes), in seconds of play in the foreground.
class WeChat_AndroidHelps : public Singlton<WeChat_AndroidHelps>, public WeChatReceiver {
 public:
  /// A request without an answer by then is given up.
  static constexpr float kAnswerSeconds = 60;
  /// Until then, counted from the request, an answer after it was given up is its late one: it settles
  /// nothing.
  static constexpr float kLateSeconds = 160;
  /// So long after an answer, any answer is its repeat: it settles nothing.
  static constexpr float kRepeatSeconds = 0.5f;
  /// The longest that one request keeps the line.
  static constexpr float kTurnSeconds = std::max(kLateSeconds, kAnswerSeconds + kRepeatSeconds);

  /// Makes the two actions the pending pair and calls the host, once the line is free.
  void Request(const std::string& method, const HostArguments& arguments, Callback2 success,
               Callback2 failure);

  /// Runs `start` when the line is free, ahead of every other request that waits but the withdrawals asked
  /// for before; it sends the withdrawal's first step with Continue. When it must wait, `held` hears at
  /// once how many seconds it may wait at most.
  void BeginWithdrawal(Callback start, std::function<void(int seconds)> held);
  /// One step of a withdrawal: a request, and what it tells besides its answer.
  struct Step {
    std::string method;
    HostArguments arguments;
    Callback2 success;
    Callback2 failure;
    /// It was given up.
    Callback unanswered;
    /// It has gone to the host.
    Callback sent;
  };
  /// The next step of the withdrawal under way, which goes out before anything that waits.
  void Continue(Step step);

  void OnCompleteCallback(const std::string& text) override { Answer(CompleteCallback, text); }
  void OnFaildCallback(const std::string& text) override { Answer(FaildCallback, text); }

  /// The moments of play at which the withdrawals that have not gone out yet were asked for.
  std::vector<double> HeldWithdrawals() const;

 private:
  struct Turn {
    enum class Kind { Request, Withdrawal, Step };
    Callback go;
    Kind kind;
    double askedAt = 0;
  };
  enum class State {
    Free,
    /// A request is out, and the next answer is its.
    Out,
    /// A request was answered or given up, and the answers that may still come for it are not the next's.
    Quiet,
  };

  void Answer(Callback2 action, const std::string& text);
  void Send(Step step, bool withdrawal);
  void GiveUp();
  void QuietUntil(double end);
  void Next();
  /// The most that the line may be busy with what is out now and what waits before the `ahead` first turns.
  double BusySeconds(std::size_t ahead) const;

  State state_ = State::Free;
  std::optional<Step> out_;
  bool outIsWithdrawal_ = false;
  double sentAt_ = 0;
  double quietEnd_ = 0;
  std::deque<Turn> turns_;
  Job timer_;
};

}  // namespace simmer
