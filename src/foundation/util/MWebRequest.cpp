/*
 * Sends a GET request, logs the resulting text and hands it to the callback.
 */
#include "foundation/util/MWebRequest.h"

#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {

void MWebRequest::GetWWW(const std::string& url, std::function<void(const std::string&, bool)> callback) {
  // The lambda keeps its own copy of the callback, so it does not depend on the caller's. The
  // callback must not be empty, as it is called without a check.
  HttpGet(*this, url, [callback](const HttpResponse& response) {
    const std::string& text = response.IsNetworkError() ? response.error : response.body;
    IDebug::Log(text);
    callback(text, !response.IsNetworkError());
  });
}

}  // namespace simmer
