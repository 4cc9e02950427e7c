/*
 * Plays the restaurant in short turns: `Play` settles the dialogs, does one thing in the hall,
 * waits, settles the dialogs again and then books the time spent. It goes to the levels when the
 * last visit is long past or food is low. `TryTap` turns a node that cannot be tapped now into
 * false, so callers fall through to their next choice. The public counters collect what happened,
 * and the `play` query reports them as JSON with the state of the economy.
 */
#include "drive/SteadyPlayer.h"

#include "board/GameScene.h"
#include "config/rows/Config_mainTask.h"
#include "drive/Command.h"
#include "drive/Screen.h"
#include "drive/Shopper.h"
#include "engine/AppServices.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/BoxCollider.h"
#include "people/customers/CharacterManager.h"
#include "people/staff/CashierListen.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "screens/quests/MainTaskMgr.h"
#include "screens/talk/TalkBox.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

constexpr double kBetweenTaps = 1;
// Both the gap between two visits to the levels and the limit on the time played in one.
constexpr double kSecondsBetweenLevels = 150;
constexpr double kLongestDialog = 30;
constexpr int kLevelsInARow = 2;
// Below this the player is hungry: it leaves the order bubbles alone and turns to the levels.
constexpr int kLowFood = 50;
constexpr size_t kWantedQueue = 2;
constexpr double kSecondsBetweenRushes = 300;
// A rush without charges left is started only with at least this much food in store.
constexpr int kFoodForRush = 200;

/// The buttons that settle a dialog, the preferred one first. Any other dialog passes by itself.
const std::map<std::string_view, std::vector<std::string_view>> kAnswers = {
    {"EarnTableGetPanel", {"GetBtn_Button"}},
    {"FoodMaxPanel", {"ContinueBtn_Button"}},
    {"FoodNoEnoughPanel", {"CloseBtn_Button"}},
    {"FoodUpPanel", {"CloseBtn"}},
    {"GameSchdulePanel", {"CloseBtn"}},
    {"Gamepanel_exit", {"ExitBtn"}},
    {"Gamepanel_faild", {"ReplayBtn_Button"}},
    {"Gamepanel_noStep", {"exitBtn_Button"}},
    {"Gamepanel_start", {"CloseBnt"}},
    {"Gamepanel_win_pb", {"ContinueBtn", "GotoLotteryBtn"}},
    {"Gamepanel_tabel_pb", {"CloseBtn", "ClickBtn"}},
    {"GukeMaxPanel", {"ContinueBtn_Button"}},
    {"HB_Infopanel", {"Btn_Collect_Button"}},
    {"HB_OpenPanel", {"Btn_Open_Button"}},
    {"HotSellAwardPanel", {"exitBtn_Button"}},
    {"LotteryRewardPanel", {"GetBtn"}},
    {"MainTaskPanel", {"V_GetBtn_Button", "GetBtn_Button", "CloseBtn"}},
    {"ManagePanel", {"exitBtn"}},
    {"FixDetailsPanel", {"exitBtn"}},
    {"FoodDetailsPanel", {"CloseBtn"}},
    {"StaffDetailsPanel", {"exitBtn"}},
    {"OpenRedPopup3", {"btnOpen", "btnOpen2"}},
    {"OutLinePanel", {"Getbtn_Button"}},
    {"PopLvUpPanel", {"GetBtn"}},
    {"QuickAttractCustomers", {"VideoBtn_Button", "CloseBtn_Button"}},
    {"RedTwoPopup", {"btnClose", "btnClose2"}},
    {"TipsPanel", {"okBtn"}},
};

// Whatever shows besides the main panel counts as a dialog, whether or not it is a popup.
std::vector<UIBase*> ShowingDialogs() {
  std::vector<UIBase*> panels = ShowingPanels();
  std::erase_if(panels, [](const UIBase* panel) { return panel->GetNode().name == "MainPanel"; });
  return panels;
}

bool IsInLevel() { return MainGameMgr::Instance().IsRunningGameScense.Get(); }

}  // namespace

void SteadyPlayer::Play(double seconds) {
  driver_.WaitUntil([] { return !ShowingPanels().empty(); }, "the first screen");
  // The time is looked at between turns only, so the last turn, with its levels, may run past the
  // end.
  for (const double end = GameTime() + seconds; GameTime() < end;) {
    const double start = GameTime();
    const bool isHungry = GameDate::Instance().GetFood() < kLowFood;
    AnswerDialogs();
    TendHall();
    driver_.Wait(kBetweenTaps);
    AnswerDialogs();

    const double spent = GameTime() - start;
    if (isHungry) secondsWithoutFood += spent;
    // `TendHall` sets `saving_` to 0 on a purchase, so the turn of the purchase already counts
    // towards the next stretch. Time in levels enters none of these sums, as `spent` is taken
    // before them and the next turn starts its own clock.
    longestSaving = std::max(longestSaving, saving_ += spent);
    sinceLevels_ += spent;
    // After a refusal hunger alone does not send the player back. It takes a purchase or the full
    // interval.
    if (sinceLevels_ > kSecondsBetweenLevels || (isHungry && !wasRefused_)) PlayLevels();
  }
}

void SteadyPlayer::AnswerDialogs() {
  std::string last;
  double since = 0;
  for (auto showing = ShowingDialogs(); !showing.empty(); showing = ShowingDialogs()) {
    const std::string name = showing.back()->GetNode().name;
    // A dialog is counted, and its clock restarted, when the name in front changes. A, then B,
    // then A again counts A twice, while two of the same name in direct succession count once.
    if (std::exchange(last, name) != name) {
      since = GameTime();
      ++dialogs[name];
    }
    if (GameTime() - since > kLongestDialog) throw EngineError("no way out of {}", ShowingPanelsJson());
    mostDialogsAtOnce = std::max(mostDialogsAtOnce, static_cast<int>(showing.size()));
    if (const auto answers = kAnswers.find(name); answers != kAnswers.end() && IsPanelReady(name)) {
      // Stops at the first button that takes the tap, so a turn of the loop presses one at most. A
      // hidden button leads on to the next, but a name that is nowhere in the tree makes `NodeAt`
      // throw.
      std::ignore = std::ranges::any_of(answers->second, [&](std::string_view button) {
        return TryTap(NodeAt(fmt::format("{}/{}", name, button)));
      });
    }
    // Dialogs without an answer also pass through here, and get their time to close by themselves.
    driver_.Wait(kBetweenTaps);
  }
}

void SteadyPlayer::TendHall() {
  // The order is the priority: the first of these that lands a tap ends the turn, and shopping
  // comes only when none did.
  if (TapBubble() || CallCustomer() || TryTap(NodeAt("QuestStrip/GetBtn"))) return;
  if (Shopper(driver_).BuyCheapest()) {
    ++purchases;
    saving_ = 0;
    // Lets hunger lead to the levels again, which a refusal had stopped.
    wasRefused_ = false;
    return;
  }
  const HotSellControl& hotSale = HotSellControl::Instance();
  if (hotSale.IsFillFull() && hotSale.IsCanHotSell() && !hotSale.IsHotTime()) {
    TryTap(NodeAt("MainPanel/bestSellBtn"));
  } else if (MainTaskMgr::Instance().GetData.TaskType == kQuestOpenEnvelopes) {
    TryTap(NodeAt("MainPanel/RedBtn"));
  } else if (GameDate::Instance().CashierDeskCoinIsFull()) {
    // The cash desk stands in the scene and not in the interface, so the main camera gives its
    // point from the collider.
    driver_.TapScreen(Camera::Main()->WorldToScreen(
        CashierListen::instance().GetNode().Get<BoxCollider>().WorldBounds().Centre()));
  }
}

bool SteadyPlayer::TapBubble() {
  const bool canCook = GameDate::Instance().GetFood() >= kLowFood;
  for (TalkBox* bubble : Scenes().FindAll<TalkBox>()) {
    // Orders need food, while the red bubbles below are tapped at any level of it.
    if (canCook && bubble->mClickLogic && TryTap(bubble->ClickArea->GetNode())) return true;
    if (bubble->isShowingRedTalk && TryTap(bubble->RedTalkBtn->GetNode())) return true;
  }
  return std::ranges::any_of(NodeAt("RemaiIconFly").Children(), [&](Node* star) { return TryTap(*star); });
}

bool SteadyPlayer::CallCustomer() {
  const CharacterManager& guests = CharacterManager::Instance();
  const AttractSystem& charges = AttractSystem::Instance();
  // Guests in line and those on their way count together: one of each makes 2, and no more are
  // called.
  if (charges.IsAttracting() || guests.linUp.size() + guests.bornPeople.size() >= kWantedQueue) return false;
  if (charges.Remains.Get() == 0) {
    if (GameTime() < nextRush_ || GameDate::Instance().GetFood() < kFoodForRush) return false;
    // The wait starts with the attempt, whether or not the tap below lands.
    nextRush_ = GameTime() + kSecondsBetweenRushes;
  }
  return TryTap(NodeAt("MainPanel/customerBtn"));
}

void SteadyPlayer::PlayLevels() {
  // Reset before the outcome is known, so a refused visit also starts a new interval.
  sinceLevels_ = 0;
  // Starting at level 10 the goal is 12, so the visit ends once levels 10 and 11 are done, or when
  // the time is up.
  const int goal = GameDate::Instance().GetPlayingLevel() + kLevelsInARow;
  TryTap(NodeAt("MainPanel/levelBtn"));
  driver_.Wait(kBetweenTaps);
  AnswerDialogs();
  // Read only after the dialogs are answered: if no level runs by then, the game has turned the
  // player away.
  wasRefused_ = !IsInLevel();
  if (wasRefused_) return void(++refusals);
  for (const double end = GameTime() + kSecondsBetweenLevels;
       GameDate::Instance().GetPlayingLevel() < goal && GameTime() < end; AnswerDialogs()) {
    driver_.Execute("autoplay");
  }
  // Only brings up the exit dialog. `AnswerDialogs` then presses its `ExitBtn`, which leaves the
  // level.
  driver_.Run("ready\ntap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit");
  AnswerDialogs();
  driver_.WaitUntil([] { return !IsInLevel(); }, "the restaurant");
  driver_.Wait(kBetweenTaps);
  AnswerDialogs();
}

bool SteadyPlayer::TryTap(Node& node) {
  // A control that is switched off, as a video button is once the day's tries are spent, takes no tap.
  const auto* target = node.TryGet<PointerTarget>();
  // A node without a `PointerTarget` passes, since the tap may be taken by a node around or below
  // it.
  if (!IsVisible(node) || (target && !target->IsTappable())) return false;
  Vec2 point;
  try {
    // Throws for a node that is covered or off screen, which is an ordinary case here and means
    // "not now".
    point = TapPoint(node);
  } catch (const EngineError&) {
    return false;
  }
  driver_.TapScreen(point);
  return true;
}

DRIVE_QUERY(play) {
  SteadyPlayer player(driver);
  player.Play(arguments.Number());
  const GameDate& economy = GameDate::Instance();
  std::string dialogs;
  for (const auto& [name, count] : player.dialogs)
    dialogs += fmt::format("{}\"{}\":{}", dialogs.empty() ? "" : ",", name, count);
  // Doubled braces print as single ones, and `:.0f` rounds amounts and seconds to whole numbers.
  // The dialogs come sorted by name, as the map keeps them.
  return fmt::format(
      R"({{"coins":{:.0f},"popularity":{:.0f},"food":{},"level":{},"quest":{},"purchases":{},"longestSaving":{:.0f},)"
      R"("withoutFood":{:.0f},"refusals":{},"mostDialogsAtOnce":{},"dialogs":{{{}}}}})",
      economy.GameCoin.Get(), economy.GamePopupopular.Get(), economy.GetFood(), economy.GetPlayingLevel(),
      MainTaskMgr::Instance().ActiveQuest().MainTaskID, player.purchases, player.longestSaving,
      player.secondsWithoutFood, player.refusals, player.mostDialogsAtOnce, dialogs);
}

}  // namespace simmer
