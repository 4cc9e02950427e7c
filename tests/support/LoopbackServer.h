#pragma once

#include <functional>
#include <memory>
#include <string>

namespace simmer {

/// A real web server on 127.0.0.1, for as long as this object lives. Unknown paths get a 404.
class LoopbackServer {
 public:
  enum class Security { None, SelfSigned };

  /// Port 0 takes a free one.
  explicit LoopbackServer(int port = 0, Security security = Security::None);
  ~LoopbackServer();

  int Port() const;
  std::string Url(const std::string& path) const;
  /// With status 302, `body` is where to go. With status 0 the answer never comes.
  void Serve(const std::string& path, int status, std::string body);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Calls `done` until it says yes, for up to that many real seconds.
bool PollUntil(const std::function<bool()>& done, int seconds = 10);

}  // namespace simmer
