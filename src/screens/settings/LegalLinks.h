#pragma once

#include "engine/ui/Button.h"

namespace simmer {

struct LegalLinks {
  const char* agreementPath = "/company-user.html";
  /// Whether coming back from the browser goes without the advertisement that greets a return.
  bool skipsAwaken = true;
};

/// Makes the buttons open the user agreement and the privacy policy, or hides them when the build has no web
/// host.
void BindLegalLinks(Button& agreement, Button& privacy, const LegalLinks& links = {});

}  // namespace simmer
