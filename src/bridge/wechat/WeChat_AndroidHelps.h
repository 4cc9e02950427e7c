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
  /// The line's one bound: no request keeps the line longer, and none waits longer to go out.
  static constexpr float kTurnSeconds = std::max(kLateSeconds, kAnswerSeconds + kRepeatSeconds);

  /// One request, and what it tells besides its answer.
  struct Step {
    std::string method;
    HostArguments arguments;
    Callback2 success;
    Callback2 failure;
    /// It was given up without an answer. Without this, `failure` hears "".
    Callback unanswered;
  };

  /// Sends the request now, or once the line is free. One that cannot go out within kTurnSeconds is dropped,
  /// and its `failure` hears "". A request of a method that is waiting or out already sends nothing more: the
  /// one answer goes to both.
  void Request(const std::string& method, const HostArguments& arguments, Callback2 success,
               Callback2 failure);

  /// The whole seconds after which the line is free at the latest, or 0 when a request may go out now: for
  /// the request that the line is kept for, when `hold` is its hold.
  int SecondsUntilFree(int hold = 0) const;
  /// Keeps the free line for a request of the player's that must wait for something else first, as a video:
  /// what is asked meanwhile waits behind it, and a request of the player's is refused. It ends when a
  /// request is sent now, on Release, or after `seconds`. Gives the hold, or 0 when the line is busy.
  int Hold(float seconds);
  void Release(int hold);
  /// Sends a request of the player's at once, when the line is free or kept for it; it must not wait.
  void SendNow(Step step);
  /// Sends the next step of a chain from within the answer to the step before, whose `answer` is then no
  /// answer to this one: a host that repeats it cannot be heard as answering this step.
  void SendAfter(const std::string& answer, Step step);

  void OnCompleteCallback(const std::string& text) override { Answer(CompleteCallback, text); }
  void OnFaildCallback(const std::string& text) override { Answer(FaildCallback, text); }

 private:
  struct Waiting {
    Step step;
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
  void Send(Step step, std::optional<std::string> chainedAfter = std::nullopt);
  void GiveUp();
  void QuietUntil(double end);
  void Next();
  /// Drops what has waited for its whole bound, and watches for the next one that will have.
  void DropStale();
  void EndHold();

  State state_ = State::Free;
  std::optional<Step> out_;
  /// The answer to the step before the one out, which is then no answer to it.
  std::optional<std::string> chainedAfter_;
  double sentAt_ = 0;
  double quietEnd_ = 0;
  std::deque<Waiting> waiting_;
  Job timer_;
  Job staleWatch_;
  /// The hold that keeps the line, or 0, and when it ends at the latest.
  int held_ = 0;
  int holds_ = 0;
  double holdEnd_ = 0;
  Job holdTimer_;
};

}  // namespace simmer
