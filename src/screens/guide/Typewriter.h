#pragma once

#include "engine/ui/Text.h"

namespace simmer {

/// Types a guide's text out, a character at a time. A tagged stretch has its colour from its first character.
Routine TypeOut(Ref<Text> label, std::string text);

}  // namespace simmer
