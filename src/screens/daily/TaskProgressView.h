#pragma once

#include "engine/Widgets.h"
#include "screens/daily/DailyTaskData.h"

namespace simmer {

/// Shows the one of the three buttons that stands for the state.
void ShowTaskState(TaskState state, const Button& open, const Button& claim, const Button& claimed);
/// Writes "done/target" and lets the bar run to that share.
void ShowTaskProgress(int done, int target, Image& bar, Text& caption);

}  // namespace simmer
