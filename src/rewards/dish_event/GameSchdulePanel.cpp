/*
 * Opens the event dialog: it refreshes the body from the event's data, writes the remaining time
 * once and counts the showing.
 */
#include "rewards/dish_event/GameSchdulePanel.h"

#include "bridge/analytics/UmengDisMgr.h"

namespace simmer {

SIMMER_COMPONENT(GameSchdulePanel);

void GameSchdulePanel::Show() {
  UIBase::Show();
  mGameSchdulePanel->RefreshUI();
  RemainTime->SetText("活动剩余时间:{}", GameSchdule::GameSchduleMgr::Instance().RemainTime());
  UmengDisMgr::Instance().CountOnNumber("hghb_show");
}

}  // namespace simmer
