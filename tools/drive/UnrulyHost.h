#pragma once

#include "drive/Driver.h"

namespace simmer {

/// Answers the scripted host's calls as a bad host would: mostly well, but also late, twice, wrongly or
/// never.
class UnrulyHost {
 public:
  UnrulyHost(ScriptedHost& host, Random& random) : host_(host), random_(random) {}

  /// Takes the new calls and delivers the answers that are due. Fails when a repeated answer pays again.
  /// True when a video was asked for.
  bool Serve();
  /// The run has ended, and its answers are lost.
  void Forget() { pending_.clear(); }

 private:
  struct Pending {
    double due;
    HostMessage message;
  };

  void Plan(const std::string& method);
  void Deliver(const HostMessage& message);

  ScriptedHost& host_;
  Random& random_;
  std::vector<Pending> pending_;
};

}  // namespace simmer
