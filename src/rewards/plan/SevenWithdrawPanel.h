#pragma once

#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "ui/controls/HorizontalSlider.h"
#include "ui/controls/SliderControl.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The seven-day plan: a carousel of its days, and under it the task and the button of the day in view.
class SevenWithdrawPanel : public UIBase {
 public:
  void Show() override;
  void RefreshUI(int days);
  void RefreshRemainTime();
  /// Leads to where the shown day's task is done.
  void GotoClick();
  void WitdhrawBtnLogic();

  Ref<Button> CloseBtn, GoToBtn, GotBtn, NoActiveBtn, WithdrawBtn;
  OptionalRef<Button> testBtn;
  Ref<SliderControl> MSlidercontrol;
  Ref<HorizontalSlider> MHorizontalSlider;
  Ref<Text> TaskDir, RemainTime, SchduleInfo;
  /// In the order of the days.
  std::vector<Ref<Node>> mItems;
  SIMMER_BIND(UIBase, CloseBtn, GoToBtn, GotBtn, NoActiveBtn, WithdrawBtn, testBtn, MSlidercontrol,
              MHorizontalSlider, TaskDir, RemainTime, SchduleInfo, mItems)

 private:
  void Start() override;
  void ItemInit();
  void InitRemainTime();
  void SettingBtn();
  void ListenShowingObj(const Node& mtrans);
  void DrawDays();
  void DrawTask(const SevenWithdrawDataMgr::TaskInfo* day);

  /// 0 before the first day has been shown.
  int mShowingDays = 0;
};

}  // namespace simmer
