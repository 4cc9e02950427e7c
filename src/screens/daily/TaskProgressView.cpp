/*
 * Draws a task's state and progress on widgets that the caller passes in; nothing is kept here.
 */
#include "screens/daily/TaskProgressView.h"

namespace simmer {

void ShowTaskState(TaskState state, const Button& open, const Button& claim, const Button& claimed) {
  open.SetActive(!IsReached(state));
  claim.SetActive(state == TaskState::Completed);
  claimed.SetActive(state == TaskState::HadGet);
}

void ShowTaskProgress(int done, int target, Image& bar, Text& caption) {
  constexpr float kSeconds = 0.5f;
  caption.SetText("{}/{}", done, target);
  // Caps the bar at full and keeps 0/0 out of the division: 3 of 4 gives 0.75, 5 of 4 gives 1.
  const float share = done >= target ? 1 : static_cast<float>(done) / static_cast<float>(target);
  // An earlier tween would go on writing the same fillAmount. The new one starts from wherever the
  // bar stands.
  bar.StopTweens();
  tween::Value(bar, bar.fillAmount, share, kSeconds, [&bar](float value) { bar.fillAmount = value; });
}

}  // namespace simmer
