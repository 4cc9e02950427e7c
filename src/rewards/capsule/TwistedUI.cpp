/*
 * Runs the capsule machine's screen, drawing its figures from TwistedData, the quest from
 * MainTaskMgr and the lock from CapsuleDraw. A tap on the draw button checks the lock and the
 * daily limit, starts the draw and hands its prize to RunMachine, which plays the animation only.
 * The winnings are booked elsewhere and come back as events: onChanged redraws the whole screen,
 * and onFragmentsCollected sends icons flying to a bar. Start subscribes to these events once,
 * while Appear refreshes the screen at each opening.
 */
#include "rewards/capsule/TwistedUI.h"

#include "bridge/Bridge.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "config/rows/Config_mainTask.h"
#include "engine/data/Numbers.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/capsule/TwistedQaustionUI.h"
#include "rewards/capsule/UserAddressUI.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kFullProgress = 100;
// The cash gauge's marker: where it stands when empty, and how far a percent raises it.
constexpr float kMarkerBottom = -92;
constexpr float kMarkerRise = 0.9f;

constexpr float kRollOutDelay = 1;
constexpr float kLightSeconds = 2;
constexpr float kFlightSeconds = 1;
constexpr float kFlightInterval = 0.2f;
constexpr int kTestStep = 20;

void ShowFragments(Image& bar, Text& caption, int held, int full) {
  caption.SetText("{}/{}", held, full);
  bar.fillAmount = static_cast<float>(held) / static_cast<float>(full);
}

}  // namespace

SIMMER_COMPONENT(TwistedUI);

void TwistedUI::Start() {
  AddOverrideListen(*btnClose, [this] { OnClose(); });
  AddOverrideListen(*btnQaustion, [this] { OnQaustion(); });
  AddOverrideListen(*btnRecord, [this] { OnRecord(); });
  AddOverrideListen(*btnTweist, [this] { OnTweisted(); });
  AddOverrideListen(*btnTweistNo, [this] { OnTweisted2(); });
  AddOverrideListen(*btnAdress, [this] { OnAddress(); });
  if (testBtn) AddOverrideListen(*testBtn, [this] { LowerConditions(); });

  auto& draw = CapsuleDraw::Instance();
  draw.onChanged.Subscribe(*this, [this] { ShowState(); });
  draw.onFragmentsCollected.Subscribe(*this, [this](CapsulePrize prize) {
    // Any prize other than phone fragments goes to the tablet bar, so the event must be raised for
    // these two kinds only.
    prize == CapsulePrize::PhoneFragments ? MoveToIphone() : MoveToIpad();
  });
  // The video behind a prize adds its progress only after the prize is collected.
  GameLinks::Instance().afterRewardedVideo.Subscribe(*this, [this] { UpdateUI(); });
}

void TwistedUI::Show() {
  RestaurantOnlyPanel::Show();
  UmengDisMgr::Instance().CountOnNumber("ndj_show");
}

void TwistedUI::Appear() {
  ShowState();
  RestaurantOnlyPanel::Appear();
  // A prize left from an earlier visit; a frame later, so that it lies above this screen.
  After(0, [] { CapsuleDraw::Instance().OfferPrize(); });
}

void TwistedUI::ShowState() {
  UpdateUI();
  RefrishOrderSystem();
}

void TwistedUI::UpdateUI() {
  const TwistePermanentData& held = TwistedData::Instance().data;
  const TwistedDayData& today = TwistedData::Instance().dayData;
  // Capped for display alone; the stored progress may be higher and is left as it is.
  const float progress = std::min(held.redPro, kFullProgress);
  txtRed->SetText("{}元", Shortest(held.redReward));
  txtProRed->SetText("{}%", Fixed(progress, 1));
  // At 50 percent the marker stands at -92 + 45 = -47, and at 100 percent at -2.
  proRed->GetNode().SetLocalPosition({0, kMarkerBottom + progress * kMarkerRise});
  ShowFragments(*proIphone, *txtProIphone, held.debrisIPhone, TwistedData::fullIphone);
  ShowFragments(*proIpad, *txtProIpad, held.debrisIPad, TwistedData::fullIpad);
  txtTimes->SetText("今日剩余次数:{}/{}", TwistedData::fullLucky - today.dayLuckys, TwistedData::fullLucky);
  txtWdTimes->SetText("今日剩余提现次数：{}", TwistedData::dayWithDrawTimes - today.dayWithdraw);
}

void TwistedUI::RefrishOrderSystem() {
  const auto& quests = MainTaskMgr::Instance();
  dirText->SetText(quests.ActiveQuest().MainTaskContent);
  peopleNum->SetText("{}/{}", quests.GetData.NowValue, quests.GetData.Targetvalue);
  // Hidden at every refresh, whatever the state of the quest.
  HideCanvasGroup(&getBtn->GetNode());
  CapsuleDraw::IsQuestReached() ? ShowCanvasGroup(&yes->GetNode()) : HideCanvasGroup(&yes->GetNode());
  RefrishTwisBtn();
}

// Two conditions are kept apart here. The lock picture and the overlay button that explains the
// lock depend on the quest alone, while tapping and the finger need IsUnlocked. A reached quest
// with a draw still pending therefore shows no lock but takes no tap.
void TwistedUI::RefrishTwisBtn() {
  const bool unlocked = CapsuleDraw::Instance().IsUnlocked();
  const bool reached = CapsuleDraw::IsQuestReached();
  btnTweist->SetInteractable(unlocked);
  btnTweist->GetNode().At("finger").SetActive(unlocked);
  btnTweist->GetNode().At("Image").SetActive(!reached);
  btnTweistNo->SetActive(!reached);
}

void TwistedUI::OnTweisted() {
  auto& draw = CapsuleDraw::Instance();
  // The state may have changed since the button was last refreshed, so it is checked again and the
  // screen brought up to date.
  if (!draw.IsUnlocked()) return RefrishOrderSystem();
  // Switched off before the draw starts, so a second tap cannot start another.
  btnTweist->SetInteractable(false);
  btnTweist->GetNode().At("finger").SetActive(false);
  // Has to come before Start, which spends the quest. The button stays off until the next refresh.
  if (!CapsuleDraw::HasDrawsLeft()) return ShowText("今日抽奖次数上限。");
  RunMachine(draw.Start());
}

// The prize is already decided here and only selects the capsule to show. The capsule sets off
// after one second and rolls for one more, so it reaches the tray as the light goes out at two.
void TwistedUI::RunMachine(CapsulePrize prize) {
  for (const auto& group : balls) group->Moving();
  machine->Play("Draw");
  effet->SetActive(true);
  After(kRollOutDelay, [this, prize] { checkBall->Moving(prize); });
  After(kLightSeconds, [this] { effet->SetActive(false); });
}

void TwistedUI::TweenMove(Vec2 pos) {
  float delay = 0;
  for (const auto& fragment : imgDebris) {
    Node& icon = fragment->GetNode();
    // Ends a flight still under way from an earlier win, so that two tweens don't pull at the same
    // icon.
    icon.StopTweens();
    icon.SetActive(true);
    // Raised before use: the first icon leaves after 0.2 seconds, the second after 0.4, and a
    // fifth would land at 2 seconds.
    delay += kFlightInterval;
    tween::Move(icon, pos, kFlightSeconds).Eased(Ease::InBack).Delay(delay).OnComplete([&icon] {
      // Puts the icon back at the origin for its next flight, which starts from wherever the icon
      // stands.
      icon.SetPosition({});
      icon.SetActive(false);
    });
  }
}

void TwistedUI::OnTweisted2() { ShowText("完成任务即可抽奖。"); }

void TwistedUI::ShowText(std::string_view text) { WithdrawFeedback::ShowText(text); }

void TwistedUI::OnQaustion() { UIManager::Instance().ShowPopUp<TwistedQaustionUI>(); }

void TwistedUI::OnAddress() { UIManager::Instance().ShowPopUp<UserAddressUI>(); }

void TwistedUI::OnRecord() {
  UIManager::Instance().ShowPopUp<WithdrawRecordUI>().OnOpen(TwistedData::Instance().data.records);
}

void TwistedUI::LowerConditions() {
  // Takes 20 off each of the first three counts in memory; they reach the disk with the next
  // SaveData.
  for (const int id : {0, 1, 2}) TwistedData::Instance().AddConditions(id, kTestStep);
  UpdateUI();
}

}  // namespace simmer
