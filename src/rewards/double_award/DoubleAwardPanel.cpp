/*
 * Offers the spell and starts it through ActivitySystem, which also supplies the remaining uses
 * and the length shown. While the dialog is open it holds isBtnClick true, which pauses the
 * countdown of DoubleAwardBtn.
 */
#include "rewards/double_award/DoubleAwardPanel.h"

#include "restaurant/boosts/ActivitySystem.h"
#include "rewards/double_award/DoubleAwardDataControl.h"

namespace simmer {

SIMMER_COMPONENT(DoubleAwardPanel);

void DoubleAwardPanel::Start() {
  AddOverrideListen(*getBtn, [this] { GetDoubAward(); });
  AddOverrideListen(*exitBtn, [this] { Hide(); });
}

void DoubleAwardPanel::Show() {
  DoubleAwardDataControl::Instance().SetBtnClick(true);
  RefrishUI();
  UIBase::Show();
}

void DoubleAwardPanel::Hide() {
  // Has to match the true set in Show, or that countdown would stay paused.
  DoubleAwardDataControl::Instance().SetBtnClick(false);
  UIBase::Hide();
}

void DoubleAwardPanel::RefrishUI() {
  const int remains = ActivitySystem::Instance().mData.Day_Remain_earn;
  timeText->SetText("{}秒", ActivitySystem::TypeBuffTime.Get());
  lastTime->SetText("今日剩余：{}次", remains);
  describe->SetText("持续时间内顾客产生的红包和红包币将翻倍");
  getBtn->SetInteractable(remains > 0);
}

void DoubleAwardPanel::GetDoubAward() {
  ActivitySystem::Instance().EarnActive();
  RefrishUI();
}

}  // namespace simmer
