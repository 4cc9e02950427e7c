/*
 * Decides once, on waking, whether to be active; a matching variant with State::Hide stays
 * inactive.
 */
#include "foundation/ListenVersion.h"

#include "foundation/GameVersionControl.h"

namespace simmer {

SIMMER_COMPONENT(ListenVersion);

void ListenVersion::Awake() {
  SetActive(Version == GameVersionControl::VersionIndex() && MState == State::Show);
}

}  // namespace simmer
