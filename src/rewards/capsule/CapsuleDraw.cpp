/*
 * Runs a capsule draw from the start to the payout. Start picks a prize, saves it as `uncollected`
 * and opens the prize panel three seconds later; the panel's callback leads to Collect, which pays
 * out fragments, red coins or a cash withdrawal. `busy_` covers the run and a pending withdrawal,
 * and together with `uncollected` it keeps IsUnlocked false. As the prize is saved, OfferPrize can
 * bring it up again after a restart.
 */
#include "rewards/capsule/CapsuleDraw.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/capsule/AcquireTwistedUI.h"
#include "rewards/capsule/OrderSystem.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kDrawSeconds = 3;
constexpr int kPercent = 100;
// From this eCPM on, progress beyond half is already a chance of cash.
constexpr float kEarlyCashEcpm = 100;
constexpr float kEarlyCashProgress = 50;
// The last rolls, of 0 to 99, that give each kind of fragment.
constexpr int kLastPhoneRoll = 33;
constexpr int kLastTabletRoll = 66;
/// A player who holds this many fragments of a kind gets red coins in their place.
constexpr int kEnoughFragments = 96;

bool WinsCash(const TwistedData& machine) {
  if (machine.dayData.dayWithdraw >= TwistedData::dayWithDrawTimes) return false;
  const float progress = machine.data.redPro;
  if (progress >= kPercent) return true;
  // At a progress of 70 and an eCPM of 120, rolls 0 to 70 win, or 71 in 100. At an eCPM of 80 the
  // same progress wins nothing until it reaches 100.
  return ConfigMgr::Instance().ecpm >= kEarlyCashEcpm && progress > kEarlyCashProgress &&
         progress >= static_cast<float>(Chance().Range(0, kPercent));
}

CapsuleWin Fill(CapsulePrize prize) {
  const auto& machine = TwistedData::Instance();
  // The amount is settled here, when the draw starts, so the caption and the payout both use the
  // saved figure.
  if (prize == CapsulePrize::Cash) return {.prize = prize, .yuan = machine.data.redReward};
  if (prize == CapsulePrize::RedCoins) return {prize, RedWithdrawData::Instance().GetRedIcon()};
  return {prize, prize == CapsulePrize::PhoneFragments ? machine.GetIPhoneDebris() : machine.GetIPadDebris()};
}

std::string CaptionOf(const CapsuleWin& win) {
  if (win.prize == CapsulePrize::Cash) return fmt::format("现金{}元", Shortest(win.yuan));
  if (win.prize == CapsulePrize::RedCoins) return fmt::format("红包币+{}", win.count);
  return fmt::format("{}碎片x{}", win.prize == CapsulePrize::PhoneFragments ? "IPhone12" : "平板", win.count);
}

}  // namespace

CapsulePrize CapsuleDraw::PickPrize() {
  const auto& machine = TwistedData::Instance();
  if (WinsCash(machine)) return CapsulePrize::Cash;
  const int roll = Chance().Range(0, kPercent);
  // Rolls 0 to 33 give phone fragments, 34 to 66 tablet fragments, and 67 to 99 red coins.
  if (roll > kLastTabletRoll) return CapsulePrize::RedCoins;
  const bool phone = roll <= kLastPhoneRoll;
  if ((phone ? machine.data.debrisIPhone : machine.data.debrisIPad) >= kEnoughFragments)
    return CapsulePrize::RedCoins;
  return phone ? CapsulePrize::PhoneFragments : CapsulePrize::TabletFragments;
}

bool CapsuleDraw::IsQuestReached() {
  const auto& quest = MainTaskMgr::Instance().GetData;
  return quest.NowValue >= quest.Targetvalue;
}

bool CapsuleDraw::HasDrawsLeft() {
  return TwistedData::Instance().dayData.dayLuckys < TwistedData::fullLucky;
}

bool CapsuleDraw::IsUnlocked() const {
  // The daily limit is not part of this; HasDrawsLeft answers for it separately.
  return IsQuestReached() && !busy_ && !TwistedData::Instance().data.uncollected;
}

CapsulePrize CapsuleDraw::Start() {
  auto& machine = TwistedData::Instance();
  // Nothing is checked here, so callers need IsUnlocked to hold first: a prize still waiting would
  // be overwritten.
  busy_ = true;
  UmengDisMgr::Instance().CountOnPeoples("ndj_join", std::to_string(machine.dayData.dayLuckys + 1));
  const CapsulePrize prize = PickPrize();
  machine.data.uncollected = Fill(prize);
  // Saved before the machine runs, so quitting during the three seconds does not lose the prize.
  machine.SaveData();
  // At once, or the quest could still be claimed for its coins while the machine runs.
  MainTaskMgr::Instance().GetReward();
  MainTaskMgr::Instance().UpdateNextTask();
  OrderSystem::Instance().AddTwisteNums(1);
  After(kDrawSeconds, [this] {
    // Must come before OfferPrize, which does nothing while `busy_` is set.
    Finish();
    OfferPrize();
  });
  return prize;
}

void CapsuleDraw::OfferPrize() {
  const auto& win = TwistedData::Instance().data.uncollected;
  if (!win || busy_) return;
  UIManager::Instance().ShowPopUp<AcquireTwistedUI>().OnShow(CaptionOf(*win), win->prize,
                                                             [this] { Collect(); });
}

void CapsuleDraw::Collect() {
  auto& machine = TwistedData::Instance();
  // Emptying the prize as it is read makes a second call return without paying.
  const auto win = std::exchange(machine.data.uncollected, {});
  if (!win) return;
  // Saved as taken first, so that quitting before a withdrawal's answer cannot send it twice.
  machine.SaveData();
  if (win->prize == CapsulePrize::Cash) return CollectCash(win->yuan);
  win->prize == CapsulePrize::RedCoins ? CollectRedCoins(win->count)
                                       : CollectFragments(win->prize, win->count);
}

void CapsuleDraw::CollectFragments(CapsulePrize prize, int count) {
  auto& machine = TwistedData::Instance();
  prize == CapsulePrize::PhoneFragments ? machine.AddIPhone12(count) : machine.AddIPad(count);
  machine.UpdateTaskConfig();
  onFragmentsCollected(prize);
  Finish();
}

void CapsuleDraw::CollectRedCoins(int coins) {
  RedWithdrawData::Instance().UpdateRedIcon(coins);
  TwistedData::Instance().UpdateTaskConfig();
  Finish();
}

void CapsuleDraw::CollectCash(float yuan) {
  const std::string key = TwistedData::Instance().GetWDKey(yuan);
  if (key.empty()) {
    WithdrawFeedback::ShowText("提现失败！");
    return Finish();
  }
  // Keeps a new draw from starting until the withdrawal is answered.
  busy_ = true;
  const auto record = [](const auto&... paid) { TwistedData::Instance().AddWDRecord(paid...); };
  const bool sent = WithdrawFeedback::Instance().Withdraw(yuan, key, record, [this, yuan](bool booked) {
    // Only a booked withdrawal uses up one of the day's cash prizes and resets the progress;
    // otherwise redPro stays as it was.
    if (booked) BookCash(yuan);
    Finish();
  });
  // Nothing was sent, so the machine is freed here and not in the callback.
  if (!sent) Finish();
}

void CapsuleDraw::BookCash(float yuan) {
  auto& machine = TwistedData::Instance();
  ++machine.dayData.dayWithdraw;
  machine.data.redPro = 0;
  machine.UpdateTwistedRed();
  machine.UpdateTaskConfig();
  UmengDisMgr::Instance().CountOnPeoples(
      "ndj_cash", fmt::format("提现日期:{},次数:{},金额:{}", GameClock::NowTime().Date().ToString(),
                              machine.dayData.dayLuckys + 1, Shortest(yuan)));
}

void CapsuleDraw::Finish() {
  // Cleared before onChanged, so a listener that asks IsUnlocked sees the machine as free.
  busy_ = false;
  onChanged();
}

}  // namespace simmer
