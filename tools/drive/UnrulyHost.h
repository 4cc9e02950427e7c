#pragma once

#include "drive/AnswerLedger.h"
#include "drive/Driver.h"

namespace simmer {

/// Answers the scripted host's calls as a bad host would: mostly well, but also wrongly, late (past every
/// wait of the game), out of order, twice, never, or within the call itself, on every receiver and method.
class UnrulyHost {
 public:
  UnrulyHost(ScriptedHost& host, Random& random);
  ~UnrulyHost();
  UnrulyHost(const UnrulyHost&) = delete;
  UnrulyHost& operator=(const UnrulyHost&) = delete;

  /// Delivers an answer that is due. Fails when a delivery changes a reward, progress or booking that the
  /// answers so far do not entitle the player to, or leaves a payment unbooked; and, as they happen, when the
  /// game asks about money or tells of a wait while the player did nothing. True when a video was asked for.
  bool Serve();
  /// The run has ended, and its requests and answers are lost.
  void Forget();

 private:
  struct Pending {
    double due;
    HostMessage message;
    /// The WeChat request it answers.
    std::optional<std::size_t> answers;
    /// The video it answers.
    std::optional<std::size_t> video;
  };

  /// A call, as the game makes it.
  void Take(const ScriptedHost::RecordedCall& call);
  void Plan(const ScriptedHost::RecordedCall& call);
  void Post(HostMessage message, std::optional<std::size_t> answers = {},
            std::optional<std::size_t> video = {});
  void Deliver(const Pending& pending);
  /// Whether what the game does now follows from a tap of the player's, or from the host's answer to one.
  bool IsPlayersDoing() const;
  void WatchToasts();

  ScriptedHost& host_;
  Random& random_;
  std::vector<Pending> pending_;
  AnswerLedger ledger_;
  bool askedForVideo_ = false;
  bool delivering_ = false;
  int deliveries_ = 0;
  std::int64_t deliveredInFrame_ = -3;
  Job toastWatch_;
};

}  // namespace simmer
