#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/ScriptedHost.h"

namespace simmer {

/// What the host's answers entitle the player to, and what a player who asked for a withdrawal must meet.
/// The host knows which request each of its answers is for; the game does not, and tells them apart by the
/// windows of its line to the host. A host that keeps to those windows must see each answer booked to its own
/// request: a video answer to the newest video request, a WeChat answer to its request if that is still
/// out, else to nothing.
class AnswerLedger {
 public:
  /// The game made a request at this moment of play.
  void Asked(const ScriptedHost::RecordedCall& call, double at);
  /// The WeChat request that an answer planned now is for: the last one asked.
  std::optional<std::size_t> LastWeChatRequest() const;
  /// Takes a message in, as it is delivered; `answers` is the WeChat request it is for. False when no request
  /// can be paid, advanced or booked by it, so that the player's holdings must stay as they are.
  bool MayPay(const HostMessage& message, std::optional<std::size_t> answers, double at);
  /// Looks at the game once a frame: when the withdrawals still waiting to go out were asked for, and whether
  /// a toast is showing. Throws when a player waits too long for a withdrawal, or is not told why.
  void Watch(const std::vector<double>& held, bool toastShowing, double at);
  /// The run has ended, and with it every request.
  void Forget() { *this = {}; }

 private:
  struct Call {
    std::string method;
    double at;
  };

  bool VideoMayPay(const std::string& text);
  bool WeChatMayPay(const HostMessage& message, std::optional<std::size_t> answers, double at);

  bool videoAsked_ = false;
  /// A withdrawal, or the wallet's question whether to show a video, came since the last withdrawal video.
  bool withdrawalVideoDue_ = false;
  std::vector<Call> weChatCalls_;
  /// The WeChat requests that have had an answer delivered.
  std::set<std::size_t> weChatAnswered_;
  /// The held withdrawals that the player was told about.
  std::set<double> told_;
};

}  // namespace simmer
