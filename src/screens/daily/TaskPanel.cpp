/*
 * Draws the task rows and the bonus on every Show, and the bonus again after a press on its claim
 * button. Rows are built once and redrawn from then on.
 */
#include "screens/daily/TaskPanel.h"

#include "engine/scene/Stage.h"
#include "screens/daily/DayTaskItem.h"
#include "screens/daily/TaskDataManager.h"
#include "screens/daily/TaskProgressView.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(TaskPanel);

void TaskPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
  AddOverrideListen(*Info_GetBtn, [this] {
    DailyTaskData::Instance().ClaimBonus();
    DrawBonus();
  });
}

void TaskPanel::Show() {
  DrawRows();
  UIBase::Show();
  DrawBonus();
}

void TaskPanel::DrawRows() {
  for (DayTaskItem* row : content->GetAll<DayTaskItem>()) row->Redraw();
  // Rows from an earlier opening stay under content, so building goes ahead only while it is
  // empty; otherwise each opening would add another set.
  if (content->ChildCount() > 0) return;
  for (TaskLookInfo& task : TaskDataManager::Instance().GetTodayInfos()) {
    Instantiate("Prefabs/Uiitem/DailyTask/DayTaskItem", content).Get<DayTaskItem>().SetInfo(task);
  }
}

void TaskPanel::DrawBonus() {
  int done = 0;
  int total = 0;
  // This call fills done and total, so it has to come before the progress is drawn.
  const TaskState state = DailyTaskData::Instance().GetSpecialTaskState(done, total);
  ShowTaskState(state, *Info_NoComplete, *Info_GetBtn, *Info_HadGetBtn);
  ShowTaskProgress(done, total, *Info_SliderValue, *Info_SliderText);
}

}  // namespace simmer
