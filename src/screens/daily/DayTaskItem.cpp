#include "screens/daily/DayTaskItem.h"

#include "screens/daily/TaskProgressView.h"
#include "screens/main/MainPanel.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(DayTaskItem);

void DayTaskItem::Start() {
  AddOverrideListen(*canGetBtn, [this] { Claim(); });
}

void DayTaskItem::SetInfo(TaskLookInfo& task) {
  info = &task;
  Redraw();
  int kind = 0;
  for (Node* icon : kindIcons) icon->SetActive(++kind == static_cast<int>(task.MDailyTaskType));
}

void DayTaskItem::Redraw() {
  info->SameData();
  describe->SetText(info->Dir);
  awardNum->SetText("X{}", info->Reward_Coins);
  ShowTaskProgress(info->HadCompletes, info->Targets, *fillBar, *fillNum);
  ShowTaskState(info->MTaskState, *noGetBtn, *canGetBtn, *gotBtn);
}

void DayTaskItem::Claim() {
  if (info->Claim()) MainPanel::FlyCoins(MainPanel::kFewCoins, canGetBtn->GetNode().Position());
  Redraw();
}

}  // namespace simmer
