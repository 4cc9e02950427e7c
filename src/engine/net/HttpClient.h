#pragma once

#include <functional>
#include <string>

namespace simmer {

struct HttpResponse {
  int status = 0;
  std::string body;
  /// Why no whole answer came; empty when one did, whatever its status.
  std::string error;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsSuccess() const { return !IsNetworkError() && status / 100 == 2; }
};

/// Web requests that never block a frame.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  /// `done` runs once, from a later Poll.
  virtual void Get(const std::string& url, Callback done) = 0;
  /// Moves the requests on and delivers those that have ended. Called once a frame.
  virtual void Poll() = 0;
  /// Drops every request without an answer.
  virtual void CancelAll() = 0;
};

}  // namespace simmer
