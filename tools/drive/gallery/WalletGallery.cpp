/*
 * Opens the wallet and envelope popups for the gallery with fixed figures. All but MyWallet are
 * shown first and filled afterwards through the reference that ShowPopUp returns.
 */
#include "drive/Gallery.h"
#include "rewards/envelope_table/HB_quanpanel.h"
#include "rewards/wallet/HB_Infopanel.h"
#include "rewards/wallet/HB_OpenPanel.h"
#include "rewards/wallet/MyWallet.h"
#include "rewards/wallet/MyWallet_conditionLv.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"

namespace simmer {

GALLERY(HB_OpenPanel) {
  auto& popup = UIManager::Instance().ShowPopUp<HB_OpenPanel>();
  popup.SetTipIcons(true);
  popup.SetInfo(true, {}, {});
  popup.MUISchdule->SetInfo(100, 66, {});
}

GALLERY(HB_Infopanel) {
  auto& popup = UIManager::Instance().ShowPopUp<HB_Infopanel>();
  popup.SetInfo(66, {}, {});
  popup.MUISchdule->SetInfo(0.3f, 66, {});
}

GALLERY(HB_quanpanel) { UIManager::Instance().ShowPopUp<HB_quanpanel>().SetRewardValue(2); }

GALLERY(MyWallet) {
  // MyWallet takes no figures through its popup, so the reward and the withdrawal are entered in
  // the managers before it opens.
  Mywall_rewardMgr::Instance().AddReward(72.48f);
  MywalletDataMgr::Instance().WithdrawSucc(MywallMgr::Instance().keys.at(1));
  UIManager::Instance().ShowPopUp<MyWallet>();
}

GALLERY(MyWallet_conditionLv) { UIManager::Instance().ShowPopUp<MyWallet_conditionLv>().SetInfo(12); }

}  // namespace simmer
