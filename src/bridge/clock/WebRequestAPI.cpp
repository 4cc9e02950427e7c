/*
 * Sends GET requests and logs each address and its outcome before the caller's action runs;
 * GetRequest is GetResponse with the reply reduced to a flag and a text.
 */
#include "bridge/clock/WebRequestAPI.h"

#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {

void WebRequestAPI::GetRequest(const std::string& url, std::function<void(bool, const std::string&)> action) {
  GetResponse(url, [action](const HttpResponse& response) {
    action(!response.IsNetworkError(), response.IsNetworkError() ? response.error : response.body);
  });
}

void WebRequestAPI::GetResponse(const std::string& url, HttpClient::Callback action) {
  Log("请求数据:{}", url);
  // The page is what follows the last slash. Without a slash, rfind gives npos, and npos + 1 is 0,
  // so the whole address is kept.
  HttpGet(*this, url, [page = url.substr(url.rfind('/') + 1), action](const HttpResponse& response) {
    IDebug::Log(page +
                (response.IsNetworkError() ? ": Error: " + response.error : ":\nReceived: " + response.body));
    action(response);
  });
}

}  // namespace simmer
