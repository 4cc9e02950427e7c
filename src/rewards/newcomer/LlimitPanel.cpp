/*
 * Shows one day's tasks beneath the day buttons, with the overall bar and a countdown. ShowTasksOf
 * fills the list for a chosen day, RefrishiUi lets the existing rows update themselves, and
 * RefrishBtnsUi redraws what lies outside the list. The button marks depend on shownDay_, so the
 * list has to be chosen before the buttons are drawn.
 */
#include "rewards/newcomer/LlimitPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/time/TimeExtension.h"
#include "rewards/newcomer/NewpeopleItem.h"
#include "screens/daily/TaskProgressView.h"

namespace simmer {
namespace {

// The values are child indices in a day button, so their order must match its children.
enum DayMark { kTodayMark, kEarlierMark, kLaterMark };

int Today() { return LlimitHbManager::Instance().mdata.dayIndex; }

}  // namespace

SIMMER_COMPONENT(LlimitPanel);

void LlimitPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
  if (testBtn) AddOverrideListen(*testBtn, [this] { Test(); });
  // Days count from 1 and buttons from 0. Days still locked when this runs get no listener.
  for (int day = 1; day <= Today() && day <= std::ssize(dayBtns); ++day) {
    AddOverrideListen(*dayBtns[day - 1], [this, day] { SelectDayIndex(day); });
  }
}

void LlimitPanel::Show() {
  // The first showing opens today's list; later ones keep the day the player chose and only update
  // its rows.
  shownDay_ == 0 ? ShowTasksOf(Today()) : RefrishiUi();
  RefrishBtnsUi();
  UIBase::Show();
}

void LlimitPanel::SelectDayIndex(int dayIndex) {
  ShowTasksOf(dayIndex);
  RefrishBtnsUi();
}

void LlimitPanel::ShowTasksOf(int dayIndex) {
  shownDay_ = dayIndex;
  const std::vector<LimitTaskInfos> tasks = LlimitHbManager::Instance().GetAllInfo(dayIndex);
  while (content->ChildCount() < std::ssize(tasks))
    Instantiate("Prefabs/Uiitem/NewPeopleCash/newpeopleItem", content);
  // Rows are reused: going from five tasks to three keeps five rows and hides the last two. The
  // index stops at the task count, so all further rows stay hidden.
  for (size_t index = 0; Node * row : content->Children()) {
    row->SetActive(index < tasks.size());
    if (index < tasks.size()) row->Get<NewpeopleItem>().RefrishUi(tasks[index++]);
  }
  dayTitle->SetText(tasks.empty() ? "" : fmt::format("第{}天的任务", dayIndex));
  noTasks->SetActive(tasks.empty());
}

void LlimitPanel::RefrishiUi() {
  for (NewpeopleItem* row : content->GetAll<NewpeopleItem>()) row->CheckIsRefrish();
}

void LlimitPanel::RefrishBtnsUi() {
  const LlimitHbManager::Data& record = LlimitHbManager::Instance().mdata;
  DrawDayButtons();
  ShowTaskProgress(record.taskFills, record.targetNums, *fillBar, *taskFills);
  // Without this, each refresh would leave another countdown writing to the same text.
  StopRoutines();
  StartRoutine(CountDown(record.downTimes));
}

void LlimitPanel::DrawDayButtons() {
  for (int day = 1; day <= std::ssize(dayBtns); ++day) {
    const Node& box = dayBtns[day - 1]->GetNode();
    box.Get<Image>().SetSprite(day == Today() ? Gift : day < Today() ? Gift_Got : Gift_gray);
    // The first mark also follows the chosen day: on day 3 with day 1 open, both buttons carry it,
    // and day 1 has the earlier mark too.
    box.Child(kTodayMark).SetActive(day == Today() || day == shownDay_);
    box.Child(kEarlierMark).SetActive(day < Today());
    box.Child(kLaterMark).SetActive(day > Today());
  }
}

Routine LlimitPanel::CountDown(int seconds) {
  // Counts down a copy, so the stored downTimes keeps its starting value.
  for (; seconds > 0; --seconds) {
    downTimesText->SetText(TimeExtension::SecondTransfrom(seconds));
    co_await Seconds(1);
  }
  downTimesText->SetText("");
  WriteLog("活动结束");
}

void LlimitPanel::Test() {
  using enum LimitTaskType;
  for (const LimitTaskType kind : {Hand_getCustomer, PassLevel, Reception_SpecialCustomer, Sell_hotPotNum,
                                   Start_doubleEarn, Start_hotSell, Unlock_hotPot, Use_quickGetCustomer}) {
    LlimitHbManager::Instance().AddTaskFill(kind, 1);
  }
  RefrishiUi();
}

}  // namespace simmer
