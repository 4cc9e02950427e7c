/*
 * Fills in the announcement of a won withdrawal chance with its amount in yuan; its button just
 * hides it.
 */
#include "rewards/lucky_draw/AcquireLuckyUI.h"

#include "engine/data/Numbers.h"

namespace simmer {

SIMMER_COMPONENT(AcquireLuckyUI);

void AcquireLuckyUI::Start() {
  AddOverrideListen(*btnGo, [this] { OnGo(); });
}

void AcquireLuckyUI::OnShow(float reward) {
  txtGet->SetText("{}元<size=30>提现机会</size>", Shortest(reward));
}

}  // namespace simmer
