#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpClient.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Logged GETs of the maker's server. Each is answered once, in a later frame.
class WebRequestAPI : public Singlton<WebRequestAPI> {
 public:
  /// Gives the body of any completed exchange, whatever its status, or else the error's text.
  void GetRequest(const std::string& url, std::function<void(bool success, const std::string& text)> action);
  void GetResponse(const std::string& url, HttpClient::Callback action);
};

}  // namespace simmer
