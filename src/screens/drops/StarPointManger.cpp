/*
 * Adds no behaviour of its own: DropSpots does the finding and freeing of spots.
 */
#include "screens/drops/StarPointManger.h"

namespace simmer {

SIMMER_COMPONENT(StarPointManger);

}  // namespace simmer
