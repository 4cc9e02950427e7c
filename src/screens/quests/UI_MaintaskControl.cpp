/*
 * Shows the active quest on the main screen and carries out its claim. Start wires the buttons and
 * redraws once a second from MainTaskMgr, which holds all the progress. The strip's own buttons
 * open MainTaskPanel or lead to the quest's place. For a reached quest ShowMainTaskPanel gives the
 * panel two callbacks, plain and by video, and both end in Claim, which pays and starts the next
 * quest.
 */
#include "screens/quests/UI_MaintaskControl.h"

#include "bridge/ads/AdControl.h"
#include "config/rows/Config_mainTask.h"
#include "engine/core/Log.h"
#include "foundation/MonoSingleton.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/GameDate.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "screens/manage/ManagePanel.h"
#include "screens/quests/MainTaskMgr.h"
#include "screens/quests/MainTaskPanel.h"
#include "ui/UIExtension.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

constexpr int kVideoFactor = 2;

// Compares the numbers instead of reading IsArrived. A target of 0 counts as not open, which also
// keeps Redraw from dividing by zero.
bool IsQuestOpen() {
  const MainTaskMgr::Data& quest = MainTaskMgr::Instance().GetData;
  return quest.NowValue < quest.Targetvalue;
}

/// An envelope quest's go-to leads nowhere.
bool HasDestination() { return MainTaskMgr::Instance().GetData.TaskType != kQuestOpenEnvelopes; }

}  // namespace

SIMMER_COMPONENT(UI_MaintaskControl);

void UI_MaintaskControl::Awake() { InstanceOf<UI_MaintaskControl>() = this; }

void UI_MaintaskControl::Start() {
  // Subscribed before the first Redraw, which may already set the value.
  IsShowArea.Subscribe(*this, [this](bool show) { show ? ShowArea() : HideArea(); });
  AddOverrideListen(*Btn, [this] { ShowMainTaskPanel(); });
  AddOverrideListen(*GetBtn, [this] { ShowMainTaskPanel(); });
  AddOverrideListen(*GotoBtn, [this] {
    if (IsQuestOpen()) SkipLogic();
  });
  Redraw();
  // MainTaskMgr does not announce its changes, so progress made elsewhere shows up within about a
  // second.
  Every(1, [this] { Redraw(); });
}

void UI_MaintaskControl::Redraw() {
  const MainTaskMgr::Data& quest = MainTaskMgr::Instance().GetData;
  const Config_mainTask& row = MainTaskMgr::Instance().ActiveQuest();
  Dir->SetText(row.MainTaskContent);
  SliderInfo->SetText("({}/{})", quest.NowValue, quest.Targetvalue);
  RewardCoin->SetText(GameUnit::Unit(row.MainTaskReward_1, 2));
  // 3 of 4 fills the bar to 0.75.
  progressBar->fillAmount =
      IsQuestOpen() ? static_cast<float>(quest.NowValue) / static_cast<float>(quest.Targetvalue) : 1;
  GotoBtn->SetActive(IsQuestOpen());
  GotoBtn->SetInteractable(HasDestination());
  GetBtn->SetActive(!IsQuestOpen());
  // Redraw can reveal the strip but does not hide it again.
  if (GuideMgr::Instance().GuideIsComplete(guide::kQuestStrip)) IsShowArea.Set(true);
}

void UI_MaintaskControl::ShowMainTaskPanel() {
  const MainTaskMgr& quests = MainTaskMgr::Instance();
  const Config_mainTask& row = quests.ActiveQuest();
  auto& panel = UIManager::Instance().ShowPopUp<MainTaskPanel>();
  panel.Setinfo(fmt::format("任务:{}:{}", row.MainTaskID, row.MainTaskName), row.MainTaskContent,
                fmt::format("任务进度: {}/{}", quests.GetData.NowValue, quests.GetData.Targetvalue),
                quests.IsArriveTask(), row.MainTaskReward_1, row.MainTaskReward_2);
  panel.GotoBtn_Button->SetInteractable(HasDestination());
  // An unreached quest shows no claim buttons, so it needs no claim callbacks.
  if (!quests.IsArriveTask()) return;

  panel.mCallback_V_GetBtn = [this, &panel] { Claim(1, MainPanel::kFewCoins, *panel.GetBtn_Button); };
  panel.mCallback_VideoDoubleGetBtn = [this, &panel] {
    // The doubled claim sits in the video's callback, so pressing the button pays nothing yet.
    AdControl::Instance().ShowRwAd({"main_task_video", panel.StillOpen()}, [this, &panel] {
      Claim(kVideoFactor, MainPanel::kManyCoins, *panel.VideoDoubleGetBtn_Button);
    });
  };
}

void UI_MaintaskControl::Claim(int factor, int flyingCoins, const Button& from) {
  MainTaskMgr& quests = MainTaskMgr::Instance();
  // The plain claim may have been taken while the video was still loading.
  if (!quests.IsArriveTask()) return;
  UIManager::Instance().HidePanel<MainTaskPanel>();
  // Paid before UpdateNextTask, after which ActiveQuest would be the next quest's row. A reward of
  // 300 pays 300 by the plain claim and 600 by video.
  GameDate::Instance().AddCoins(quests.ActiveQuest().MainTaskReward_1 * factor);
  // UpdateNextTask does nothing until this flag is set.
  quests.GetReward();
  quests.UpdateNextTask();
  MainPanel::FlyCoins(flyingCoins, from.GetNode().Position());
  Redraw();
}

void UI_MaintaskControl::SkipLogic() {
  const auto point = [this](const Node* target, std::string_view line) {
    WriteLog(line);
    ShowFinger(target);
  };
  // Returns the opened panel so that a case can also choose its tab.
  const auto manage = [](std::string_view line) -> ManagePanel& {
    WriteLog(line);
    return UIManager::Instance().ShowPopUp<ManagePanel>();
  };
  // Types that share a destination share a case, and a type without one does nothing.
  switch (MainTaskMgr::Instance().GetData.TaskType) {
    case 1: return point(lankePos, "招揽顾客引导点击");
    case 3:
    case 8: return point(passLevel, "完成关卡模式");
    case 4: return point(earnDouble, "收益翻倍");
    case 5: return manage("购买一种新的火锅").DishsTogClick(true);
    case 6: return point(remaiPos, "开启一次热卖");
    case 7:
    case 14: return manage("升级员工").StaffTogClick(true);
    case 9:
    case 11: return void(manage("购买家具"));
    case 10:
    case 15: return point(lankePos, "接待顾客");
    case 12:
    case 13: return manage("升级火锅").DishsTogClick(true);
    // Just a log line; HasDestination disables the go-to buttons for this type.
    case 16: return WriteLog("打开红包");
    case 17: return point(remaiPos, "开启热卖");
    default: return;
  }
}

void UI_MaintaskControl::ShowFinger(const Node* target) const {
  ShowFingerManager::Instance().ShowFinger(target);
}

void UI_MaintaskControl::ShowArea() const { ShowCanvasGroup(&GetNode()); }

void UI_MaintaskControl::HideArea() const { HideCanvasGroup(&GetNode()); }

}  // namespace simmer
