/*
 * Wires three feature buttons through the guide gate and hides the dish event's button when that
 * event is closed.
 */
#include "screens/main/MainpanelBtn.h"

#include "rewards/dish_event/GameSchdulePanel.h"
#include "rewards/plan/SevenWithdrawPanel.h"
#include "rewards/popularity/RenqihongbaoPanel.h"
#include "screens/main/GuideGate.h"

namespace simmer {

using GameSchdule::GameSchduleMgr;

SIMMER_COMPONENT(MainpanelBtn);

void MainpanelBtn::Awake() { GameShrebtn->SetActive(!GameSchduleMgr::Instance().IsClose()); }

void MainpanelBtn::Start() {
  AddGatedListen(*GamePopBtn, OpenPanel<RenqihongbaoPanel>);
  AddGatedListen(*SeveBtn, OpenPanel<SevenWithdrawPanel>);
  AddGatedListen(*GameShrebtn, [] {
    // Asked again at the tap, because Awake sets the button's visibility just once and the event
    // may have closed since.
    if (!GameSchduleMgr::Instance().IsClose()) OpenPanel<GameSchdulePanel>();
  });
}

}  // namespace simmer
