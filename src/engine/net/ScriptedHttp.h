#pragma once

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace simmer {

/// A web for tests and the driver. A request that nothing serves fails as if the network were down.
class ScriptedHttp : public HttpClient {
 public:
  /// From now on, requests whose address contains `part` get this answer. The newest match wins.
  void Serve(std::string part, HttpResponse response);

  void Get(const std::string& url, Callback done) override;
  void Poll() override;
  void CancelAll() override { waiting_.clear(); }

  /// Every address asked for so far.
  std::vector<std::string> requests;
  /// While set, requests stay unanswered.
  bool stalled = false;

 private:
  HttpResponse AnswerFor(const std::string& url) const;

  std::vector<std::pair<std::string, HttpResponse>> served_;
  std::vector<std::pair<std::string, Callback>> waiting_;
};

}  // namespace simmer
