#pragma once

#include "engine/data/Json.h"
#include "engine/host/Host.h"

namespace simmer {

/// A host for tests and the driver: it counts as Android, records calls, and answers only through Post.
class ScriptedHost : public Host {
 public:
  struct RecordedCall {
    std::string method;
    HostArguments arguments;

    bool operator==(const RecordedCall&) const = default;
  };

  bool IsAndroid() const override { return true; }
  void Call(const std::string& method, const HostArguments& arguments) override {
    calls.push_back({method, arguments});
  }

  /// Forgets the calls so far and gives them as JSON: [["showRwAd","win_hb_video"],["hideBanner"]].
  std::string TakeCalls();

  std::vector<RecordedCall> calls;
};

}  // namespace simmer
