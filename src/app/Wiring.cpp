#include "app/Wiring.h"

namespace simmer {

void ConnectLayers() {}

}  // namespace simmer
