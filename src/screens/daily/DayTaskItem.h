#pragma once

#include "engine/Widgets.h"
#include "screens/daily/TaskLookInfo.h"

namespace simmer {

/// One daily task's row.
class DayTaskItem : public Component {
 public:
  /// The record must outlive the row.
  void SetInfo(TaskLookInfo& task);
  void Redraw();

  Ref<Text> describe, awardNum, fillNum;
  Ref<Button> noGetBtn, canGetBtn, gotBtn;
  Ref<Image> fillBar;
  /// A picture for each DailyTaskType, in its order.
  std::vector<Ref<Node>> kindIcons;
  SIMMER_BIND(Component, describe, awardNum, fillNum, noGetBtn, canGetBtn, gotBtn, fillBar, kindIcons)

 private:
  void Start() override;
  void Claim();

  TaskLookInfo* info = nullptr;
};

}  // namespace simmer
