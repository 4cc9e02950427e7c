#include "engine/ui/Button.h"

namespace simmer {

SIMMER_ELEMENT(Button, "button");

}  // namespace simmer
