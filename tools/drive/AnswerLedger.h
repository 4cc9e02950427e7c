#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/ScriptedHost.h"

namespace simmer {

/// What the host's answers entitle the player to, and what the game may do of its own about money.
/// The host knows which request each of its answers is for; the game does not, and tells them apart by the
/// windows of its line to the host. A host that keeps to those windows must see each answer booked to its own
/// request: a video answer to the newest video request, a WeChat answer to its request if that is still
/// out, else to nothing.
class AnswerLedger {
 public:
  /// The game made a request at this moment of play, at a tap of the player's or in the answers that followed
  /// one (`playersDoing`), or else by itself. Throws on a request about a withdrawal that the game made by
  /// itself: each goes out on the player's tap, or not at all.
  void Asked(const ScriptedHost::RecordedCall& call, double at, bool playersDoing);
  /// The game showed a toast of the bridge's. Throws when the player did nothing for it, as when a notice of
  /// a wait comes again by itself.
  static void Told(const std::string& text, bool playersDoing);
  /// The WeChat request that an answer planned now is for: the last one asked.
  std::optional<std::size_t> LastWeChatRequest() const;
  /// The video request that an answer planned now is for: the last one asked.
  std::optional<std::size_t> LastVideoRequest() const;

  struct Verdict {
    /// Some request can be paid, advanced or booked by it; else the player's holdings must stay as they are.
    bool mayPay;
    /// It pays the withdrawal that is out, which the game must book.
    bool mustBook;
  };
  /// Takes a message in, as it is delivered; `answers` is the WeChat request it is for, `video` the video.
  /// Throws when it is a watched video whose reward the game gave to a video that it asked for by itself.
  Verdict Judge(const HostMessage& message, std::optional<std::size_t> answers,
                std::optional<std::size_t> video, double at);
  /// The run has ended, and with it every request.
  void Forget() { *this = {}; }

 private:
  struct Call {
    std::string method;
    double at;
  };
  struct Video {
    std::string placement;
    bool playersDoing;
  };

  bool VideoMayPay(const HostMessage& message, std::optional<std::size_t> video);
  Verdict WeChatVerdict(const HostMessage& message, std::optional<std::size_t> answers, double at);

  bool videoAsked_ = false;
  /// A withdrawal, or the wallet's question whether to show a video, came since the last withdrawal video.
  bool withdrawalVideoDue_ = false;
  std::vector<Call> weChatCalls_;
  /// The WeChat requests that have had an answer delivered.
  std::set<std::size_t> weChatAnswered_;
  std::vector<Video> videos_;
};

}  // namespace simmer
