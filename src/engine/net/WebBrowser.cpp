#include "engine/net/WebBrowser.h"

#include "engine/App.h"
#include "engine/core/Log.h"

namespace simmer {

WebBrowser& WebBrowser::Instance() { return App::Current().Get<WebBrowser>(); }

void WebBrowser::Open(const std::string& url) {
  // The desktop would as readily open a file or start a program.
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    return Log("{} is not a web address.", url);
  OnOpen(url);
}

}  // namespace simmer
