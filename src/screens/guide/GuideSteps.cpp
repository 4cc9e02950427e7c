// What each of the restaurant's guides shows, and when it counts as seen.

#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/IDebug.h"
#include "foundation/MonoSingleton.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/fixtures/FitmentData.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/taps/DeskClick.h"
#include "rewards/dish_event/GameSchdulePanel.h"
#include "rewards/envelopes/OpenRedPopup3.h"
#include "rewards/envelopes/RedTwoPopup.h"
#include "rewards/piggy_bank/PiggyBankUI.h"
#include "rewards/plan/SevenWithdrawPanel.h"
#include "screens/drops/QiPaoIconFly.h"
#include "screens/drops/RemaiIconFly.h"
#include "screens/guide/GuideMgr.h"
#include "screens/guide/GuidePanel.h"
#include "screens/main/MainPanel.h"
#include "screens/quests/UI_MaintaskControl.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

// Goes with the steps that name no button, since only those end on a press anywhere.
constexpr const char* kTapAnywhere = "点击屏幕任意位置继续";
constexpr float kWelcomeDelaySeconds = 2;
// Counted from the moment the bubble step opens, not from a press.
constexpr float kBubbleSeenSeconds = 1;
constexpr float kQuestStripDelaySeconds = 0.5f;
/// Lets a popup finish opening before a part of it is lifted.
constexpr float kHandDelaySeconds = 0.7f;
// For the steps that show only the hand. The others keep GuideStep's default of 1.
constexpr float kHandMaskAlpha = 0.4f;

void Report(const char* label) { UmengDisMgr::Instance().CountOnPeoples("newer_guide", label); }

// Logs an error and returns null when the main panel is not there, so callers test the result
// before they use it.
MainPanel* MainScreen() {
  MainPanel* screen = UIManager::Instance().GetBase<MainPanel>();
  if (!screen) IDebug::LogError("mainpanel is null");
  return screen;
}

/// The first icon that lies on the floor, or null.
Button* FirstIcon(const DropIcons* holder) {
  // InstanceOf may hand over no holder at all, which counts the same as a floor without icons.
  if (!holder) return nullptr;
  for (Button* icon : holder->GetNode().GetAll<Button>()) {
    if (icon->GetNode().IsActive()) return icon;
  }
  return nullptr;
}

// Shared by the guides after the waiter and after the first order, which differ only in what
// follows. Without a main screen it returns before `onComplete` is handed on, so the next guide of
// the chain does not start either.
void ExplainFoodCounter(Action onComplete) {
  const MainPanel* screen = MainScreen();
  if (!screen) return;
  GuideMgr::ShowQuickGuide({.text = "每做一份火锅都会消耗食材哦!食材不足时厨师就无法出餐啦!",
                            .hint = kTapAnywhere,
                            .boxPosition = {0, 100},
                            .lifted = {screen->GetNode().At("foodNumTxt")},
                            .onComplete = std::move(onComplete)});
}

}  // namespace

// The panel has to be shown before it gets its step, as SetInfo builds on what Show has set up.
void GuideMgr::ShowQuickGuide(GuideStep step) {
  UIManager::Instance().ShowPopUp<GuidePanel>().SetInfo(std::move(step));
}

// A player who has seen the welcome gets the callback at once, with no delay and no report.
// Otherwise it runs when the box is pressed away, followed by the report.
void GuideMgr::ShowGuide_1(Action onCompleteCallback) {
  if (GuideIsComplete(guide::kWelcome)) return RunAction(onCompleteCallback);
  const auto goOn = [onCompleteCallback] {
    RunAction(onCompleteCallback);
    Report("v1_1");
  };
  // The guide is marked as complete when the box goes up, not when it is dismissed.
  After(kWelcomeDelaySeconds, [this, goOn] {
    CompleteGuide(guide::kWelcome);
    ShowQuickGuide({.text = "欢迎来到火锅店，游戏内有海量红包可领，快去经营你的火锅店并领取红包吧",
                    .hint = "点击任意处进入下一步",
                    .onComplete = goOn});
  });
}

void GuideMgr::TryShowGuide_7() {
  // The screen is looked up only while the guide is still due, so a finished guide never sets off
  // MainScreen's error log.
  const MainPanel* screen = GuideIsComplete(guide::kAttract) ? nullptr : MainScreen();
  if (!screen) return;
  // Runs on the press of the button. A step that is dropped by Hide therefore lets no customers in
  // and leaves the guide due.
  const auto complete = [this] {
    GetGuideData.CustomIsCanEnter = true;
    CompleteGuide(guide::kAttract);
  };
  // The same button is lifted and waited for: lifting draws it above the mask, and `click` makes
  // it the one that ends the step. The report in `onTyped` marks that the text was shown in full,
  // not that the button was pressed.
  ShowQuickGuide({.text = "首先让我们招揽几位顾客吧!",
                  .boxPosition = {0, -150},
                  .lifted = {screen->customerBtn->GetNode()},
                  .click = screen->customerBtn,
                  .onTyped = [] { Report("v1_2"); },
                  .onComplete = complete});
}

// Needs its popup to be there already, for both the lifted node and the awaited button belong to
// it. The flag is set by the press, so the guide stays due until then.
void GuideMgr::ShowGuide_13() {
  const auto* popup = UIManager::Instance().GetBase<OpenRedPopup3>();
  if (!popup || GuideIsComplete(guide::kOpenEnvelope)) return;
  onlyShowGuideHander("红包引导", *popup->defult, {0.3f, -0.1f}, *popup->btnOpen, [this] {
    Report("red_open");
    CompleteGuide(guide::kOpenEnvelope);
  });
}

// Works as ShowGuide_13 does for the second popup, except that the lifted node is the button
// itself.
void GuideMgr::ShowGuide_14() {
  const auto* popup = UIManager::Instance().GetBase<RedTwoPopup>();
  if (!popup || GuideIsComplete(guide::kCollectEnvelope)) return;
  onlyShowGuideHander("二级红包引导", popup->btnClose2->GetNode(), {0.7f, 0}, *popup->btnClose2, [this] {
    Report("red_second");
    CompleteGuide(guide::kCollectEnvelope);
  });
}

// Builds a step without text, which leaves just the hand and a lighter mask. `temp` is what gets
// lifted and `clickObj` is what must be pressed; they may be different nodes. `title` only goes to
// the log.
void GuideMgr::onlyShowGuideHander(const std::string& title, Ref<Node> temp, Vec2 handOffset,
                                   Ref<Button> clickObj, Action oncomplete) {
  IDebug::LogError("Guide:" + title);
  // Everything is captured by value, because the caller's arguments are gone when the delay ends.
  // If the check below stops the step, `oncomplete` is not run and the guide stays due.
  After(kHandDelaySeconds, [=] {
    // The button of a popup that was closed meanwhile would pay a second time.
    if (!clickObj || !clickObj->GetNode().InAncestors<UIBase>()->IsShowing()) return;
    ShowQuickGuide({.lifted = {temp},
                    .click = clickObj,
                    .handOffset = handOffset,
                    .maskAlpha = kHandMaskAlpha,
                    .onComplete = oncomplete});
  });
}

// Starts only with nothing over the main panel. It does not set its own flag: the press that ends
// the step leads to TryShowGuide_104, which sets it.
void GuideMgr::TryShowGuide_103() {
  if (GuideIsComplete(guide::kFoodAfterWaiter) || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  ExplainFoodCounter([this] { TryShowGuide_104(); });
}

// Handles two flags at different moments: the one of the food guide that leads here is set as this
// step opens, its own only when the level button is pressed.
void GuideMgr::TryShowGuide_104() {
  const MainPanel* screen = GuideIsComplete(guide::kLevelButton) ? nullptr : MainScreen();
  if (!screen) return;
  CompleteGuide(guide::kFoodAfterWaiter);
  // IsEnterGameScense is set together with the flag, so both tell of a real press and not just of
  // a step that was shown.
  const auto complete = [this] {
    Report("GetFood");
    GetGuideData.IsEnterGameScense = true;
    CompleteGuide(guide::kLevelButton);
  };
  ShowQuickGuide({.text = "食材不足时可以在关卡中补充!"
                          "关卡中不仅可以产出食材,还会产出<color=red>大量红包</color>哦!快去试试吧!",
                  .boxPosition = {},
                  .lifted = {screen->levelBtn->GetNode()},
                  .click = screen->levelBtn,
                  .onComplete = complete});
}

// Needs a bubble on the floor to point at. Without one nothing is marked, and a later call can try
// again.
void GuideMgr::TryShowGudie_105() {
  Button* bubble = GuideIsComplete(guide::kBubble) ? nullptr : FirstIcon(InstanceOf<QiPaoIconFly>());
  if (!bubble) return;
  ShowQuickGuide({.text = "客人们消费后会给予红包,打开红包可以获得大量奖励,快去试试吧!",
                  .lifted = {bubble->GetNode()},
                  .click = bubble,
                  .onComplete = [] { Report("red"); }});
  // The bubble guide counts as seen after this delay whether or not the bubble was pressed; the
  // press itself is only reported.
  After(kBubbleSeenSeconds, [this] { CompleteGuide(guide::kBubble); });
}

// Has no step to show, so the call does no more than set the flag.
void GuideMgr::TryShowGuide_108() {
  if (!GuideIsComplete(guide::kTasks)) CompleteGuide(guide::kTasks);
}

// The panel explains itself, so it is opened directly instead of through a GuideStep, and opening
// it is enough to count as seen.
void GuideMgr::TryShowGuide_109() {
  if (GuideIsComplete(guide::kSevenDayPlan)) return;
  UIManager::Instance().ShowPopUp<SevenWithdrawPanel>();
  CompleteGuide(guide::kSevenDayPlan);
  Report("show_SevenWithdrawPanel");
}

// Only reads its flag and does not set it, so a call opens the panel for as long as kPiggyBank is
// unset.
void GuideMgr::TryShowGuide_110() {
  if (GuideIsComplete(guide::kPiggyBank)) return;
  UIManager::Instance().ShowPopUp<PiggyBankUI>();
  Report("show_PiggyBankUI");
}

void GuideMgr::TryShowGuide_111() {
  Button* star = GuideIsComplete(guide::kStar) ? nullptr : FirstIcon(InstanceOf<RemaiIconFly>());
  // A null screen stands for each reason to stop: the guide was seen, no star lies on the floor,
  // or the main panel is missing. As the star is looked for first, MainScreen can log its error
  // only when there is one to show.
  const MainPanel* screen = star ? MainScreen() : nullptr;
  if (!screen) return;
  // Two nodes are lifted but only the star ends the step; the hot sale button is there to show
  // what the stars are for.
  ShowQuickGuide({.text = "顾客消费时会给予好评,收集好评可以开启热卖!",
                  .lifted = {star->GetNode(), screen->bestSellBtn->GetNode()},
                  .click = star,
                  .onComplete = [] { Report("good rep guide"); }});
  CompleteGuide(guide::kStar);
}

// Keeps no guide flag. While the event is open, every call shows the panel and reports it.
void GuideMgr::ShowGuide_112() {
  if (GameSchdule::GameSchduleMgr::Instance().IsClose()) return;
  UIManager::Instance().ShowPopUp<GameSchdulePanel>();
  Report("show_GameSchdulePanel");
}

void GuideMgr::TryShowGuide_114() {
  ExplainManagement(
      guide::kFixtures, "manager_furniture",
      "在这里你可以购买各种家具来提升人气和服务费,<color=red>人气等级提升时可以领大量红包!</color>");
}

void GuideMgr::TryShowGuide_115() {
  ExplainManagement(
      guide::kDishes, "manager_huoguo",
      "在这里你可以解锁来自全国各地的火锅，<color=red>解锁全部火锅还可以瓜分100万元大奖哦！</color>");
}

void GuideMgr::TryShowGuide_116() {
  ExplainManagement(guide::kStaff, "manager_yuangong",
                    "在这里你可以升级你的员工，升级员工可以提升员工数量和提升员工能力！");
}

// The common form of the three management guides. The flag is set as soon as the box is up, and
// the dismissal is only reported. `label` is kept as a bare pointer until then, so it must outlive
// the step, as a string literal does; `text` is copied into the step.
void GuideMgr::ExplainManagement(int id, const char* label, const char* text) {
  if (GuideIsComplete(id)) return;
  ShowQuickGuide({.text = text, .hint = kTapAnywhere, .boxPosition = {0, -100}, .onComplete = [label] {
                    Report(label);
                  }});
  CompleteGuide(id);
}

// First of a chain in which each dismissal opens the next: the order bubble here, then the food
// counter, then the quest strip. The flag is set before the step opens, so a second customer's
// bubble cannot start it again.
void GuideMgr::TryShowGuide_303(Node& showobj, Button& clickobj) {
  if (GuideIsComplete(guide::kTakeOrder)) return;
  CompleteGuide(guide::kTakeOrder);
  ShowQuickGuide({.text = "<color=red>点击客人头上的气泡</color>进行接单哦!这样厨师就可以开始做菜了!",
                  .boxPosition = {0, 240},  // Above the tables, whose bubbles it would hide.
                  .lifted = {showobj},
                  .click = clickobj,
                  .onComplete = [this] { TryShowGuide_304(); }});
}

void GuideMgr::TryShowGuide_304() {
  if (GuideIsComplete(guide::kFoodAfterOrder)) return;
  // The flag is set before the chain goes on, and only on dismissal. Once it is set, this method
  // returns early and does not lead on to the quest strip.
  ExplainFoodCounter([this] {
    CompleteGuide(guide::kFoodAfterOrder);
    TryShowGuide_305();
  });
}

void GuideMgr::TryShowGuide_305() {
  const Ref<UI_MaintaskControl> strip = InstanceOf<UI_MaintaskControl>();
  if (!strip || GuideIsComplete(guide::kQuestStrip)) return;
  // The strip is told to show itself first, and the delay gives it time before it is lifted above
  // the mask.
  strip->IsShowArea.Set(true);
  strip->After(kQuestStripDelaySeconds, [this, strip] {
    // The main screen's check may have asked again during the delay.
    if (GuideIsComplete(guide::kQuestStrip)) return;
    // Set before the box opens, so that another delay still running stops at the check above.
    CompleteGuide(guide::kQuestStrip);
    ShowQuickGuide({.text = "有什么问题可以查看引导任务哦！完成任务还可以获得<color=red>海量钞票！</color>",
                    .hint = kTapAnywhere,
                    .boxPosition = {0, -200},
                    .lifted = {strip->GetNode()}});
  });
}

void GuideMgr::TryShowGuide_306() {
  if (GuideIsComplete(guide::kSecondTable)) return;
  // A player who already owns the table has nothing to learn here, so the guide is closed without
  // being shown.
  if (FitmentData::IsUnlock(FitymentType::Seat, 2, 1)) return CompleteGuide(guide::kSecondTable);
  // The hand on the table waits until the text has been pressed away, so the two are not up
  // together. Until that press the guide stays due.
  const auto pointAtTable = [this] {
    CompleteGuide(guide::kSecondTable);
    DeskControl::Instance().GetNode().Child(1).Get<DeskClick>().ShowHandGuide();
  };
  ShowQuickGuide({.text = "觉得餐桌不够用?快来解锁新的餐桌吧!",
                  .hint = kTapAnywhere,
                  .boxPosition = {0, -400},
                  .onComplete = pointAtTable});
}

}  // namespace simmer
