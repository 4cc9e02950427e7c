#pragma once

#include "engine/ui/Button.h"

namespace simmer {

/// Makes the buttons open the user agreement and the privacy policy, or hides them when the build has no web
/// host.
void BindLegalLinks(Button& agreement, Button& privacy, const char* agreementPath = "/company-user.html");

}  // namespace simmer
