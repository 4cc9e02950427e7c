#include "board/kit/AlertPopup.h"

namespace simmer {

SIMMER_COMPONENT(AlertPopup);

}  // namespace simmer
