/*
 * Shows one day of the plan at a time and keeps its number in mShowingDays. The carousel, the
 * withdrawal flag and Show all lead to RefreshUI, which brings the day's state up to date before
 * drawing the bar, the day markers and the task. The buttons act on the day in view, while the
 * progress itself stays in SevenWithdrawDataMgr.
 */
#include "rewards/plan/SevenWithdrawPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "engine/data/Numbers.h"
#include "screens/main/GuideGate.h"
#include "screens/main/MainOffers.h"
#include "screens/manage/ManagePanel.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

using State = SevenWithdrawDataMgr::State;

constexpr float kMinute = 60;

SevenWithdrawDataMgr& Plan() { return SevenWithdrawDataMgr::Instance(); }

// A day that the plan lacks, such as 0 or one past the last, counts as not active.
State StateOf(int days) {
  const auto* day = Plan().GetInfo(days);
  return day ? day->State : State::NoActive;
}

void LeadTo(int type) {
  ShowFingerManager& hand = ShowFingerManager::Instance();
  switch (type) {
    case kPlanDoubleEarnings: return MainOffers::ShowDoubleEarnings();
    case kPlanPassLevel: return hand.ShowFinger(hand.passLevel);
    case kPlanQuickAttraction: return MainOffers::OfferQuickAttraction();
    case kPlanFindDoubleButton: return hand.ShowFinger(hand.earnDouble);
    case kPlanTopLevelDish: return OpenPanel<ManagePanel>();
    // Other task types have no place to lead to, so the panel just closes.
    default: return;
  }
}

}  // namespace

SIMMER_COMPONENT(SevenWithdrawPanel);

void SevenWithdrawPanel::Start() {
  MHorizontalSlider->NowShowItem = [this](Node& item) { ListenShowingObj(item); };
  // RunningDays moves one past the last day when the plan is through, so with seven items an 8 is
  // held at 7.
  mShowingDays = std::min(Plan().GetRunningDays(), static_cast<int>(mItems.size()));
  MHorizontalSlider->SetShowDays(mShowingDays);
  ItemInit();
  InitRemainTime();
  SettingBtn();
  After(0, [this] { RefreshUI(mShowingDays); });  // The bar empties itself when it starts, after this.
  // Blocks the button while a request is unanswered. The redraw when the flag clears shows whether
  // the day has been paid.
  Plan().isWithdrawing.Subscribe(*this, [this](bool waiting) {
    WithdrawBtn->SetInteractable(!waiting);
    RefreshUI(mShowingDays);
  });
}

void SevenWithdrawPanel::ItemInit() {
  for (int days = 1; const Ref<Node>& item : mItems) {
    const auto* day = Plan().GetInfo(days);
    // This line also advances the counter, so the day must be looked up before it.
    item->Get<Text>("Days").SetText("第{}天", days++);
    item->Get<Text>("Amount").SetText(day ? Shortest(day->value) + "元" : "");
  }
}

void SevenWithdrawPanel::InitRemainTime() {
  RefreshRemainTime();
  Every(kMinute, [this] { RefreshRemainTime(); });
}

void SevenWithdrawPanel::SettingBtn() {
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
  // These two buttons only show a state, and a tap on them does nothing.
  AddOverrideListen(*GotBtn, [] {});
  AddOverrideListen(*NoActiveBtn, [] {});
  AddOverrideListen(*GoToBtn, [this] { GotoClick(); });
  AddOverrideListen(*WithdrawBtn, [this] { WitdhrawBtnLogic(); });
  if (!testBtn) return;
  AddOverrideListen(*testBtn, [this] {
    // Adds to the running day, whichever day is in view.
    Plan().AddTaskData(1);
    RefreshUI(mShowingDays);
  });
}

void SevenWithdrawPanel::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber("tx7_show");
  RefreshRemainTime();
  // Until Start has chosen a day the number is 0, and there is nothing to draw.
  if (mShowingDays > 0) RefreshUI(mShowingDays);
}

void SevenWithdrawPanel::RefreshRemainTime() {
  // Past the end the difference is negative, so it is held at zero.
  const TimeSpan left = std::max(Plan().GetEndTime() - GameClock::NowTime(), TimeSpan());
  RemainTime->SetText("活动剩余时间:{}天{}小时", left.Days(), left.Hours());
}

// Finds the item by its address and turns its position into a day: the third item gives 3.
void SevenWithdrawPanel::ListenShowingObj(const Node& mtrans) {
  const auto item = std::ranges::find(mItems, &mtrans, &Ref<Node>::Get);
  RefreshUI(static_cast<int>(item - mItems.begin()) + 1);
}

void SevenWithdrawPanel::RefreshUI(int days) {
  mShowingDays = days;
  auto* day = Plan().GetInfo(days);
  // Comes before the share is read, so that a day reached just now is counted in the bar. With 2
  // of 7 days reached the text is 28.57%.
  if (day) day->UpdateState();
  const float reached = Plan().GetAllSchdle();
  MSlidercontrol->UpdateInfo(reached, Fixed(reached * 100, 2) + "%");
  DrawDays();
  DrawTask(day);
}

void SevenWithdrawPanel::DrawDays() {
  for (int days = 1; const Ref<Node>& item : mItems) {
    item->At("Locked").SetActive(StateOf(days) == State::NoActive);
    item->At("Ready").SetActive(StateOf(days) == State::Arrived);
    item->At("Taken").SetActive(StateOf(days) == State::GotReward);
    ++days;
  }
}

// Shows exactly one of the four buttons. A missing day has the state NoActive, so the pointer is
// used only in the other branch, where it can't be null.
void SevenWithdrawPanel::DrawTask(const SevenWithdrawDataMgr::TaskInfo* day) {
  const State state = StateOf(mShowingDays);
  NoActiveBtn->SetActive(state == State::NoActive);
  GoToBtn->SetActive(state == State::NoComplete);
  WithdrawBtn->SetActive(state == State::Arrived);
  GotBtn->SetActive(state == State::GotReward);
  if (state == State::NoActive) {
    // Tomorrow is promised only if the day before has been paid out. For day 1 the lookup of day 0
    // gives NoActive.
    const bool isNext = StateOf(mShowingDays - 1) == State::GotReward;
    TaskDir->SetText(isNext ? "新的任务次日解锁!" : "完成上一天任务后解锁");
    SchduleInfo->SetText("");
  } else {
    TaskDir->SetText(day->Dir);
    SchduleInfo->SetText("({}/{})", day->NowValue, day->TargetValue);
  }
}

void SevenWithdrawPanel::GotoClick() {
  // First, since hiding lifts the block on the hall's taps that the next dialog sets.
  Hide();
  if (const auto* day = Plan().GetInfo(mShowingDays)) LeadTo(day->Type);
}

void SevenWithdrawPanel::WitdhrawBtnLogic() { Plan().Withdraw(mShowingDays); }

}  // namespace simmer
