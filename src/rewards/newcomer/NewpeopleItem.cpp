/*
 * Draws one task from its own copy of the task's data and handles the row's buttons. A claim goes
 * to LlimitHbManager, and its result comes back through CheckIsRefrish, which compares the copy
 * with the saved progress.
 */
#include "rewards/newcomer/NewpeopleItem.h"

#include "rewards/Goal.h"
#include "rewards/newcomer/LlimitPanel.h"
#include "screens/daily/TaskProgressView.h"

namespace simmer {

SIMMER_COMPONENT(NewpeopleItem);

void NewpeopleItem::Start() {
  AddOverrideListen(*canGetBtn, [this] { CompleteTask(); });
  AddOverrideListen(*noGetBtn, [this] { GetNode().InAncestors<LlimitPanel>()->Hide(); });
}

void NewpeopleItem::RefrishUi(LimitTaskInfos task) {
  info = std::move(task);
  // The count in the caption is capped: 7 of 5 reads (5/5).
  describe->SetText("<color=#AA6C3E>{}</color>  <color=#FF9600>({}/{})</color>", info.dir,
                    std::min(info.taskCompleteNum, info.targetNum), info.targetNum);
  fillPro->fillAmount = ShareOfGoal(info.taskCompleteNum, info.targetNum);
  fillText1->SetText("{}/{}", info.taskCompleteNum, info.targetNum);
  ShowTaskState(info.taskState, *noGetBtn, *canGetBtn, *gotBtn);

  const LlimitHbData::Data* saved = LlimitHbData::GetInfo(info.id);
  // Icons follow LimitTaskType, whose values start at 1. With no saved task, all are hidden.
  for (int kind = 1; Node * icon : kindIcons) icon->SetActive(saved && saved->type == kind++);
}

void NewpeopleItem::CheckIsRefrish() {
  if (info.DataIsUpdate(true)) RefrishUi(info);
}

void NewpeopleItem::CompleteTask() {
  LlimitHbManager::Instance().Claim(info.id);
  CheckIsRefrish();
  // A claim also fills the overall bar, which the panel draws.
  GetNode().InAncestors<LlimitPanel>()->RefrishBtnsUi();
}

}  // namespace simmer
