/*
 * Runs a free spin and then one offered for a video. OfferSpin sets up the buttons and a timer,
 * StartSpin locks them and starts the routine, and Pay opens the reward panel, whose button
 * credits the amount. After the free spin this leads back to OfferSpin, and after the video spin
 * to Leave. `isSpinning_` and the single timer keep two spins from overlapping.
 */
#include "level/wheel/Gamepanel_tabel_pb.h"

#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "level/wheel/LotteryRewardPanel.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_tabel_pb);

namespace {

// A free spin stops at slot 3 or 4, and a video spin at 1, 2 or 5. The slot only sets where the
// wheel stops; the amount is worked out in Pay.
constexpr std::array kSmallSlots{3, 4};
constexpr std::array kBigSlots{1, 2, 5};
constexpr float kBigSlotFactor = 1.5f;
constexpr float kSlotDegrees = 60;
constexpr float kFullTurn = 360;
constexpr int kTurns = 5;
constexpr float kSpinSeconds = 5;
constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinks = 2;
constexpr float kSecondsUntilFreeSpin = 3;
constexpr float kSecondsUntilClose = 2;

}  // namespace

void Gamepanel_tabel_pb::Start() {
  AddOverrideListen(*ClickBtn, [this] { StartSpin(true); });
  AddOverrideListen(*VideoClickBtn, [this] {
    ModelAdControl::Instance().ShowVideoAd({"cj_again", StillOpen()}, [this] { StartSpin(false); });
  });
  AddOverrideListen(*CloseBtn, [this] { Leave(); });
}

// The labels turn back as far as the wheel and their slot turned them, so that each reads at every angle.
void Gamepanel_tabel_pb::LateUpdate() {
  for (Node* slot : Tabel->Children()) slot->At("Label").SetRotation(-(Tabel->Rotation() + slot->Rotation()));
}

void Gamepanel_tabel_pb::Show() {
  UmengDisMgr::Instance().CountOnNumber("cj_show");
  UIBase::Show();
  OfferSpin(true);
}

void Gamepanel_tabel_pb::OfferSpin(bool isFree) {
  SetSpinning(false);
  ClickBtn->SetActive(isFree);
  VideoClickBtn->SetActive(!isFree);
  CloseBtn->SetActive(false);
  // A free spin starts by itself after 3 seconds without a press. The video spin waits for the
  // player, and the close button appears after 2 seconds.
  timer_ = isFree ? After(kSecondsUntilFreeSpin, [this] { StartSpin(true); })
                  : After(kSecondsUntilClose, [this] { CloseBtn->SetActive(true); });
}

void Gamepanel_tabel_pb::SetSpinning(bool isSpinning) {
  // Stops a pending automatic spin or close button, which could otherwise come up during the spin.
  timer_.Stop();
  isSpinning_ = isSpinning;
  for (Button* button : {ClickBtn, VideoClickBtn, CloseBtn}) button->SetInteractable(!isSpinning);
}

void Gamepanel_tabel_pb::StartSpin(bool isFree) {
  // A video's answer may come after the wheel was left.
  if (isSpinning_ || !IsShowing()) return;
  SetSpinning(true);
  StartRoutine(Spin(isFree ? Chance().Pick(kSmallSlots) : Chance().Pick(kBigSlots), isFree));
  const int level = MainGameMgr::Instance().GetPlayingLevel();
  UmengDisMgr::Instance().CountOnNumber("cj_join", level);
  UmengDisMgr::Instance().CountOnPeoples("cj_joinp", level);
}

Routine Gamepanel_tabel_pb::Spin(int slot, bool isFree) {
  const float angle = kSlotDegrees * static_cast<float>(slot);
  // Slot 3 turns to 180 - 1800 = -1620 degrees. That is the same position as 180, which is set
  // next so that the angle stays small for the following spin.
  co_await tween::Rotate(*Tabel, angle - kTurns * kFullTurn, kSpinSeconds);
  Tabel->SetRotation(angle);
  // Four passes of 0.2 seconds, up and down twice, leave the light as it was.
  co_await tween::Fade(Tabel->Child(slot).At("light"), 1, kBlinkSeconds).Loops(2 * kBlinks, Loop::Yoyo);
  Pay(isFree);
}

void Gamepanel_tabel_pb::Pay(bool isFree) {
  Mywall_rewardMgr& wallet = Mywall_rewardMgr::Instance();
  // Worked out once, so the amount shown is the amount credited. A reward of 0.2 becomes 0.3 on a
  // video spin.
  const float amount = wallet.GetReward(wallet.MywallValue.Get()) * (isFree ? 1 : kBigSlotFactor);
  UIManager::Instance().ShowPopUp<LotteryRewardPanel>().SetGetBtnClick(amount, [this, amount, isFree] {
    Mywall_rewardMgr::Instance().AddReward(amount);
    isFree ? OfferSpin(false) : Leave();
  });
}

void Gamepanel_tabel_pb::Leave() {
  Hide();
  // The action is taken out of its field before it runs, so leaving twice runs it only once.
  RunAction(std::exchange(closeClick_, {}));
}

}  // namespace simmer
