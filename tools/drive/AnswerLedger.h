#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace simmer {

/// What the host's answers, taken in the order they arrive, entitle the player to. No answer says which
/// request it belongs to: a video answer is for the newest video request, and a WeChat answer for the oldest
/// WeChat request still unanswered, since the host answers those in the order it was asked.
class AnswerLedger {
 public:
  /// The game made a request at this moment of play.
  void Asked(const std::string& method, double at);
  /// Takes a message in, as it is delivered. False when no request can be paid, advanced or booked by it, so
  /// that the player's holdings must stay as they are.
  bool MayPay(const HostMessage& message, double at);
  /// The run has ended, and with it every request.
  void Forget() { *this = {}; }

 private:
  enum class Video {
    None,
    Asked,
    /// Answered as not watched: the newer layer settles on that, the older one waits for a "1".
    Refused,
  };

  struct Call {
    std::string method;
    double at;
  };

  bool VideoMayPay(const std::string& text);
  bool WeChatMayPay(const std::string& text, double at);
  /// Whether the answer to this call may change what the player holds, at that moment.
  static bool MayBook(const Call& call, double at);

  Video video_ = Video::None;
  std::vector<Call> weChatCalls_;
  /// How many of the WeChat calls may have been answered. The game takes a text that repeats the one before
  /// it during a withdrawal for a repeat, not for an answer; so after such a text there are two
  /// possibilities.
  std::set<std::size_t> weChatAnswered_{0};
  std::string lastWeChatText_;
};

}  // namespace simmer
