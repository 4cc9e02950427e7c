/*
 * Runs an httplib server on its own thread and answers each GET from a table of pages that a test
 * fills through Serve. The constructor registers the handler and binds the port before it starts
 * that thread, so the port is settled before the first request. Handlers and the test share one
 * State, whose mutex guards the table and whose atomic flag frees answers held back at shutdown.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace simmer {

using namespace std::chrono_literals;

constexpr const char* kAddress = "127.0.0.1";

namespace {

/// Its certificate is right in every way, except that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1,
                             -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), std::chrono::seconds(1h).count());
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing has to come last. Issuer and subject are
  // the same name, which makes it self-signed.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // An unknown path is entered as a 404 with an empty body; a known one is left as it is. The
    // pair is copied, so a later Serve cannot change it under this answer.
    const auto [status, body] = pages.try_emplace(request.path, 404, "").first->second;
    // Released before the wait, or an answer held at status 0 would block Serve and the other
    // requests.
    lock.unlock();
    while (status == 0 && !stopping) std::this_thread::sleep_for(10ms);
    if (status == 302) return response.set_redirect(body);
    response.status = status;
    response.set_content(body, "text/plain");
  }

  std::unique_ptr<httplib::Server> server;
  const char* scheme = nullptr;
  std::atomic<bool> stopping = false;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::pair<int, std::string>> pages;
};

LoopbackServer::LoopbackServer(int port, Security security) : state_(std::make_unique<State>()) {
  // A proxy named in the environment could not reach this server.
  setenv("no_proxy", kAddress, 1);
  const bool secure = security == Security::SelfSigned;
  state_->server = secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
  state_->scheme = secure ? "https" : "http";
  httplib::Server& server = *state_->server;
  server.set_keep_alive_max_count(1);
  server.Get(".*", std::bind_front(&State::Answer, state_.get()));
  // Port 0 stores whichever port was bound; a given port is stored as it is, or as -1 when it
  // cannot be bound.
  state_->port = port == 0                             ? server.bind_to_any_port(kAddress)
                 : server.bind_to_port(kAddress, port) ? port
                                                       : -1;
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  PollUntil([&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag goes first: a handler held at status 0 loops until it is set, and the thread cannot
  // be joined while that handler runs.
  state_->stopping = true;
  state_->server->stop();
  state_->thread.join();
}

int LoopbackServer::Port() const { return state_->port; }

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("{}://{}:{}{}", state_->scheme, kAddress, Port(), path);
}

void LoopbackServer::Serve(const std::string& path, int status, std::string body) {
  const std::lock_guard lock(state_->mutex);
  state_->pages[path] = {status, std::move(body)};
}

// The condition is tested before the deadline, so it is called at least once even with zero
// seconds.
bool PollUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace simmer
