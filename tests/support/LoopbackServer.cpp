#include "support/LoopbackServer.h"

#include <httplib.h>

namespace simmer {

using namespace std::chrono_literals;

constexpr const char* kAddress = "127.0.0.1";

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    const auto& [status, body] = pages.try_emplace(request.path, 404, "").first->second;
    if (status == 302) return response.set_redirect(body);
    response.status = status;
    response.set_content(body, "text/plain");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::pair<int, std::string>> pages;
};

LoopbackServer::LoopbackServer(int port) : state_(std::make_unique<State>()) {
  // A proxy named in the environment could not reach this server.
  setenv("no_proxy", kAddress, 1);
  httplib::Server& server = state_->server;
  server.set_keep_alive_max_count(1);
  server.Get(".*", std::bind_front(&State::Answer, state_.get()));
  state_->port = port == 0                             ? server.bind_to_any_port(kAddress)
                 : server.bind_to_port(kAddress, port) ? port
                                                       : -1;
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  PollUntil([&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
  state_->server.stop();
  state_->thread.join();
}

int LoopbackServer::Port() const { return state_->port; }

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kAddress, Port(), path);
}

void LoopbackServer::Serve(const std::string& path, int status, std::string body) {
  const std::lock_guard lock(state_->mutex);
  state_->pages[path] = {status, std::move(body)};
}

bool PollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace simmer
