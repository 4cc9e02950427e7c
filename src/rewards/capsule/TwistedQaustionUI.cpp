/*
 * Closes the rules popup from either of its two buttons.
 */
#include "rewards/capsule/TwistedQaustionUI.h"

namespace simmer {

SIMMER_COMPONENT(TwistedQaustionUI);

void TwistedQaustionUI::Start() {
  for (const auto& button : {btnClose1, btnClose2}) AddOverrideListen(*button, [this] { OnClose(); });
}

}  // namespace simmer
