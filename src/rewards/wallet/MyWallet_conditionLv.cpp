/*
 * Shows the player's present level beside the one a tier needs; both buttons merely close it.
 */
#include "rewards/wallet/MyWallet_conditionLv.h"

#include "restaurant/player/LevelInfoMgr.h"

namespace simmer {

SIMMER_COMPONENT(MyWallet_conditionLv);

void MyWallet_conditionLv::Start() {
  AddOverrideListen(*Closebtn, [this] { Hide(); });
  AddOverrideListen(*GoBtn, [this] { Hide(); });
}

void MyWallet_conditionLv::SetInfo(int targetLv) {
  const LevelInfoMgr& player = LevelInfoMgr::Instance();
  // The level is worked out from the experience, not read from PlayerLv.
  Lv->SetText("LV.{}", player.GetConfigInfoOnEx(player.PlayerEX.Get()).ID);
  Dir->SetText("达到{}级即可提现,\n微信秒到账!", targetLv);
}

}  // namespace simmer
