/*
 * Prepares the main screen and its popups for the gallery, one scene to each GALLERY block. The
 * blocks change the game's state through its singletons, and those that show a panel do so last,
 * so that it opens on the state just made. The MainPanel blocks open no popup and work on the
 * state alone.
 */
#include "drive/Gallery.h"
#include "foundation/MonoSingleton.h"
#include "people/staff/CashierRoleControl.h"
#include "restaurant/GameDate.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "screens/daily/TaskDataManager.h"
#include "screens/daily/TaskPanel.h"
#include "screens/quests/MainTaskMgr.h"
#include "screens/quests/UI_MaintaskControl.h"
#include "screens/settings/SetPanel.h"

namespace simmer {

GALLERY(MainPanel) {
  GameDate::Instance().AddCoins(126000);
  GameDate::Instance().CashierDeskAddCoins(1280);
  RedWithdrawData::Instance().UpdateRedIcon(660000);
  PiggyBankData::Instance().UpdatePiggyBank(2680);
}

GALLERY(MainPanel_boosted) {
  ActivitySystem::Instance().EarnActive();
  HotSellControl::Instance().HotActive();
}

GALLERY(MainPanel_fullDesk) {
  GameDate::Instance().CashierDeskAddCoins(100000);
  App::Current().After(0.6f, [] { CashierRoleControl::Instance().ShowTalkBox(); });
}

GALLERY(MainTaskPanel) { InstanceOf<UI_MaintaskControl>()->ShowMainTaskPanel(); }

GALLERY(MainTaskPanel_reached) {
  MainTaskMgr& quests = MainTaskMgr::Instance();
  // Adds the whole target at once, so the task counts as reached whatever its target is.
  quests.AddTaskData(quests.GetData.TaskType, quests.GetData.Targetvalue);
  InstanceOf<UI_MaintaskControl>()->ShowMainTaskPanel();
}

GALLERY(TaskPanel) {
  std::vector<TaskLookInfo>& tasks = TaskDataManager::Instance().GetTodayInfos();
  TodayCompleteTaskMgr::Instance().AddCompaletes(DailyTaskType::CompleteLevel, 2);
  // Needs at least two tasks for today. Both get their full target, and only the first is then
  // claimed, so the panel has one of each kind.
  for (TaskLookInfo& task : std::span(tasks).first(2)) {
    TodayCompleteTaskMgr::Instance().AddCompaletes(task.MDailyTaskType, task.Targets);
    task.SameData();
  }
  tasks.front().Claim();
  UIManager::Instance().ShowPopUp<TaskPanel>();
}

GALLERY(SetPanel) {
  LevelInfoMgr::Instance().AddEx(420);
  UIManager::Instance().ShowPopUp<SetPanel>();
}

}  // namespace simmer
