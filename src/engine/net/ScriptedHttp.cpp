/*
 * Answers queued requests from the served list, which Serve fills from the front so that the
 * newest match is found first.
 */
#include "engine/net/ScriptedHttp.h"

namespace simmer {

void ScriptedHttp::Serve(std::string part, HttpResponse response) {
  served_.emplace(served_.begin(), std::move(part), std::move(response));
}

void ScriptedHttp::Get(const std::string& url, Callback done) {
  requests.push_back(url);
  waiting_.emplace_back(url, std::move(done));
}

void ScriptedHttp::Poll() {
  if (stalled) return;
  // Taken out first, so a request made within `done` waits for the next Poll.
  for (const auto& [url, done] : std::exchange(waiting_, {})) done(AnswerFor(url));
}

HttpResponse ScriptedHttp::AnswerFor(const std::string& url) const {
  for (const auto& [part, response] : served_) {
    if (url.find(part) != url.npos) return response;
  }
  return {.error = "no network"};
}

}  // namespace simmer
