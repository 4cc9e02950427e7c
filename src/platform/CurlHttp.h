#pragma once

#include <memory>
#include <vector>

#include "engine/net/HttpClient.h"

namespace simmer {

/// Requests over http and https only, with verified certificates, a time-out and a limit on the answer's
/// size.
class CurlHttp : public HttpClient {
 public:
  static constexpr long kTimeoutSeconds = 10;
  static constexpr std::size_t kLargestBody = 4 << 20;

  CurlHttp();
  ~CurlHttp() override;

  void Get(const std::string& url, Callback done) override;
  void Poll() override;
  void CancelAll() override;

 private:
  class Transfer;

  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace simmer
