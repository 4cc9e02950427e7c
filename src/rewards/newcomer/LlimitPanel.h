#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The new-player tasks: a gift box for each day, the chosen day's tasks and the overall bar.
class LlimitPanel : public UIBase {
 public:
  void Show() override;
  void SelectDayIndex(int dayIndex);
  void RefrishiUi();
  /// Redraws the day buttons and the bar, and starts the countdown afresh.
  void RefrishBtnsUi();
  void Test();

  /// The day buttons' sprites: today, a later day, an earlier day.
  std::string Gift, Gift_gray, Gift_Got;
  Ref<Node> content, noTasks;
  Ref<Button> exitBtn;
  OptionalRef<Button> testBtn;
  /// The first three children of each mark it as today, an earlier day and a later day.
  std::vector<Ref<Button>> dayBtns;
  Ref<Text> taskFills, downTimesText, dayTitle;
  Ref<Image> fillBar;
  SIMMER_BIND(UIBase, Gift, Gift_gray, Gift_Got, content, noTasks, exitBtn, testBtn, dayBtns, taskFills,
              downTimesText, dayTitle, fillBar)

 private:
  void Start() override;
  void ShowTasksOf(int dayIndex);
  void DrawDayButtons();
  Routine CountDown(int seconds);

  /// 0 before the first showing.
  int shownDay_ = 0;
};

}  // namespace simmer
