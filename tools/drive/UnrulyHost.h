#pragma once

#include "drive/AnswerLedger.h"
#include "drive/Driver.h"

namespace simmer {

/// Answers the scripted host's calls as a bad host would: mostly well, but also wrongly, late (past every
/// wait of the game), out of order, twice or never, on every receiver and method.
class UnrulyHost {
 public:
  UnrulyHost(ScriptedHost& host, Random& random) : host_(host), random_(random) {}

  /// Takes the new calls and delivers an answer that is due. Fails when a delivery changes a reward, progress
  /// or booking that the answers so far do not entitle the player to. True when a video was asked for.
  bool Serve();
  /// The run has ended, and its requests and answers are lost.
  void Forget();

 private:
  struct Pending {
    double due;
    HostMessage message;
    /// The WeChat request it answers.
    std::optional<std::size_t> answers;
  };

  void Plan(const ScriptedHost::RecordedCall& call);
  void Post(HostMessage message, std::optional<std::size_t> answers = {});
  void Deliver(const Pending& pending);

  ScriptedHost& host_;
  Random& random_;
  std::vector<Pending> pending_;
  AnswerLedger ledger_;
};

}  // namespace simmer
