#pragma once

#include <functional>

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
    // A copy, since the hook may lead to further calls.
    if (onCall) onCall(RecordedCall{method, arguments});
  }

  /// Forgets the calls so far and gives them as JSON: [["showRwAd","win_hb_video"],["hideBanner"]].
  std::string TakeCalls();

  std::vector<RecordedCall> calls;
  /// Runs within each call, as a host that acts on it at once, perhaps answering before the call returns.
  std::function<void(const RecordedCall&)> onCall;
};

}  // namespace simmer
