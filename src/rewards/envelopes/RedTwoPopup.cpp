/*
 * Shows what an opened envelope paid, books its voucher progress and a piggy bank bonus, and
 * animates the progress bar. OnOpen drives it: it notes the progress held before, fills in the
 * texts, starts the animation and then books the gain with the account. The animation is a chain
 * of routines and tweens that first fills the bar and, when a voucher was completed, flies an icon
 * and fills the bar again from zero. Closing hides the popup first, then runs the caller's action
 * and sends icons flying to the main panel.
 */
#include "rewards/envelopes/RedTwoPopup.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/withdrawal/WithdrawUI.h"
#include "screens/fly/RedFly.h"
#include "screens/fly/YuanBaoFly.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kPercent = 100;
// A gain too small to see runs up from further back.
constexpr float kSmallGain = 0.05f;
constexpr float kSmallGainRun = 0.12f;
constexpr float kFillDelaySeconds = 0.5f;
constexpr float kFillSeconds = 1;
constexpr Vec2 kRise{0, 2};
constexpr float kRiseSeconds = 1.5f;
constexpr float kCloseDelaySeconds = 2;
constexpr int kFlyingIcons = 5;

}  // namespace

SIMMER_COMPONENT(RedTwoPopup);

void RedTwoPopup::Awake() {
  UIBase::Awake();
  // FlyVoucher moves both nodes, so their resting places are noted here, before the first flight,
  // for StopAnimations to restore.
  voucherHome_ = effetTW->AnchoredPosition();
  noteHome_ = txt1->GetNode().AnchoredPosition();
}

void RedTwoPopup::Start() {
  for (const auto& button : {btnClose, btnClose2}) AddOverrideListen(*button, [this] { OnClose(); });
  AddOverrideListen(*btnDouble, [this] { OnDouble(); });
  AddOverrideListen(*btnWD, [this] { OnWD(); });
}

void RedTwoPopup::Show() {
  UIBase::Show();
  btnClose2->GetNode().SetScale(localScale);
  GuideMgr::Instance().ShowGuide_14();
}

void RedTwoPopup::Hide() {
  UIBase::Hide();
  StopAnimations();
  // Sits in Hide rather than in OnClose, so the guide step is completed however the popup is
  // hidden.
  GuideMgr::Instance().CompleteGuide(guide::kFirstEnvelope);
}

void RedTwoPopup::OnOpen(float voucher, float add, const std::string& id, Action closeCb, Action doubleCb) {
  auto& account = RedWithdrawData::Instance();
  addValue = voucher;
  // Must be read before UpdateVoucherPro below books the gain; otherwise the bar would start from
  // the new progress and count the gain twice.
  startValue = account.redData.voucherPro;
  // Held 0.9 and gained 0.3 makes 1.2, which completes a voucher. Exactly 1 does not count as
  // overflowing here.
  const bool overflows = startValue + addValue > 1;
  extraValue = overflows ? account.extraValue : 0;
  txtMore->SetText(overflows ? fmt::format("<size=23>进度达成！<color=#FF0000>奖励进度：{}%</color></size>",
                                           Shortest(extraValue * kPercent))
                             : "提现券进度");
  reward = add;
  adid = id;
  closeCallback = std::move(closeCb);
  doubleCallback = std::move(doubleCb);
  UpdateUI();
  account.UpdateVoucherPro(voucher);
  // Comes after the progress is booked, because the marks depend on the voucher count in the
  // account.
  CheckWD();
  // The close action that RedEnvelope passes in turns this node off, so each opening turns it on
  // again.
  effect->SetActive(true);
}

// More than a redraw: each call also books a piggy bank bonus, so call it once per opening.
void RedTwoPopup::UpdateUI() {
  btnDouble->SetActive(doubleCallback != nullptr);
  txtAdd->SetText(Shortest(reward));
  txtHave->SetText("领取后余额≈<size=34><color=#ff3210>{}元</color></size>",
                   Fixed(YuanOf(RedWithdrawData::Instance().redData.redIcon), 2));
  PayPiggyBonus();

  const float target = startValue + addValue;
  StopAnimations();
  // A gain of 0.02 on 0.5 has the target 0.52 and would hardly move the bar, so the run starts at
  // 0.52 - 0.12 = 0.40 instead. Near zero the start can be negative, which RunProgress and
  // ShowProgress clamp.
  StartRoutine(RunProgress(addValue < kSmallGain ? target - kSmallGainRun : startValue, target));
}

// A bonus of zero or less hides the label and books nothing.
void RedTwoPopup::PayPiggyBonus() {
  auto& bank = PiggyBankData::Instance();
  const int bonus = bank.GetPigIcon();
  pigAdd->SetActive(bonus > 0);
  if (bonus <= 0) return;
  txtPigAdd->SetText("+{}", bonus);
  bank.UpdatePiggyBank(bonus);
}

void RedTwoPopup::CheckWD() {
  for (const auto& mark : {imgCan, imgCan2}) mark->SetActive(RedWithdrawData::Instance().redData.voucher > 0);
}

// Called on hiding and before each new run, so that an old run cannot go on writing to the bar.
// The bar's tween belongs to this component and the flights belong to their nodes, so both kinds
// are stopped, and a node's tween is stopped before the node is put back, or it could move it away
// again.
void RedTwoPopup::StopAnimations() {
  StopRoutines();
  StopTweens();
  for (const auto& [node, home] : {std::pair(&*effetTW, voucherHome_), {&txt1->GetNode(), noteHome_}}) {
    node->StopTweens();
    node->SetAnchoredPosition(home);
    node->SetActive(false);
  }
}

// `to` may exceed 1. From 0.9 to 1.2 the first fill stops visibly at 100%, and the second runs
// from 0 to 0.2. Without an extra value there is no second fill.
Routine RedTwoPopup::RunProgress(float from, float to) {
  imgPro->fillAmount = std::max(from, 0.f);
  ShowProgress(from);
  co_await Seconds(kFillDelaySeconds);
  co_await FillBar(from, to);
  if (extraValue <= 0) co_return;

  imgPro->fillAmount = 0;
  // Started without waiting, so that the voucher flies while the bar fills for the second time.
  StartRoutine(FlyVoucher());
  FillBar(0, to - 1);
}

Routine RedTwoPopup::FlyVoucher() {
  Node& note = txt1->GetNode();
  effetTW->SetActive(true);
  co_await tween::Path(*effetTW, {effetTW->Position() + kRise, note.Position()}, speed);
  effetTW->SetActive(false);
  note.SetActive(true);
  co_await tween::Move(note, note.Position() + kRise, kRiseSeconds);
  note.SetActive(false);
}

Tween RedTwoPopup::FillBar(float from, float to) {
  return tween::Value(*this, from, to, kFillSeconds, [this](float fraction) { ShowProgress(fraction); })
      .Eased(Ease::Linear);
}

void RedTwoPopup::ShowProgress(float fraction) {
  imgPro2->fillAmount = std::clamp(fraction, 0.f, 1.f);
  txtPro->SetText("{}%", Fixed(imgPro2->fillAmount * kPercent, 2));
}

void RedTwoPopup::OnDouble() {
  // The player's free envelope also counts here: if it is still to come, the double is paid
  // without a video.
  RedEnvelope::Earn({adid, StillOpen()}, doubleCallback);
  // Counts the press, whether or not the reward has been paid by then.
  if (adid == "level_up_double_video") {
    UmengDisMgr::Instance().CountOnPeoples("level_double_click", Prefs().GetInt("next_level") - 1);
  }
}

void RedTwoPopup::OnWD() { UIManager::Instance().ShowPopUp<WithdrawUI>(); }

void RedTwoPopup::OnClose() {
  Hide();
  RunAction(closeCallback);
  const MainPanel* main = UIManager::Instance().GetBase<MainPanel>();
  // Without a main panel there is nowhere for the icons to fly; the close action has already run.
  if (!main) return;
  const Vec2 from = btnClose2->GetNode().Position();
  RedFly::Instance().Play(kFlyingIcons, from, main->hbCash->GetNode().Position());
  YuanBaoFly::Instance().Play(kFlyingIcons, from, main->saveMoneyBtn->GetNode().Position());
}

Routine RedTwoPopup::DoClose() {
  co_await Seconds(kCloseDelaySeconds);
  btnClose->SetActive(true);
}

}  // namespace simmer
