#pragma once

#include <string>

#include "engine/time/Event.h"

namespace simmer {

/// The device's browser, as the game sees it. The program, or a test, listens for the pages to show.
class WebBrowser {
 public:
  static WebBrowser& Instance();

  /// Anything but an http or https address is logged and ignored.
  void Open(const std::string& url);

  Event<const std::string&> OnOpen;
};

}  // namespace simmer
