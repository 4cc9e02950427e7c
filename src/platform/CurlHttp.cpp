/*
 * Runs downloads side by side on one curl multi handle without blocking the game. Get adds a
 * Transfer, and Poll, which has to be called regularly, moves the data along and finishes those
 * that ended. Callbacks run inside Poll, on the caller's thread. A Transfer belongs to the list
 * until it ends or is cancelled, and its destructor takes it off the multi handle.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

namespace simmer {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, Callback done) : multi_(multi), done_(std::move(done)) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Set apart from the line above, so that a redirect cannot lead to another protocol either.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // Curl keeps this address, so a Transfer must not move; the list holds it by pointer.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
    curl_multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  CURL* Handle() const { return easy_; }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return done_({.error = "The answer is too large"});
    if (result != CURLE_OK) return done_({.error = curl_easy_strerror(result)});
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 arrives here too, as a status with its body and no error text.
    done_({.status = static_cast<int>(status), .body = std::move(body_)});
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as too large. The limit is 4194304 bytes.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  Callback done_;
  std::string body_;
};

CurlHttp::CurlHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // The transfers must leave the multi handle before it is cleaned up.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttp::Get(const std::string& url, Callback done) {
  transfers_.push_back(std::make_unique<Transfer>(multi_, url, std::move(done)));
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  int ignored = 0;
  curl_multi_perform(multi_, &ignored);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
    const auto place = std::ranges::find(transfers_, message->easy_handle, &Transfer::Handle);
    // Out of the list before its callback runs, since that may call Get or CancelAll and change
    // the list. The handle lives until the end of this round, which keeps `message` valid for
    // Finish.
    const std::unique_ptr<Transfer> ended = std::move(*place);
    transfers_.erase(place);
    ended->Finish(message->data.result);
  }
}

// The callbacks of the dropped transfers are not called.
void CurlHttp::CancelAll() { transfers_.clear(); }

}  // namespace simmer
