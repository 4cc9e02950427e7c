/*
 * Holds the piggy bank's deposit and withdrawal records. Bonuses enter through UpdatePiggyBank; a
 * withdrawal goes from Withdraw through the request to Settle, and OnWithDraw books it. Both
 * change the deposit through AddToDeposit, which also updates GameDate's PigCoin and saves.
 * Records can also arrive or be cleared through WeChatContral's events.
 */
#include "rewards/piggy_bank/PiggyBankData.h"

#include <ranges>

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/AppServices.h"
#include "engine/data/Numbers.h"
#include "restaurant/GameDate.h"
#include "rewards/NewDay.h"
#include "rewards/Pulse.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/withdrawal/WithdrawAnswer.h"
#include "rewards/withdrawal/WithdrawFeedback.h"

namespace simmer {
namespace {

const std::vector<PiggBankKeys>& BankKeys() { return ConfigMgr::Instance().GetCongigLsit<PiggBankKeys>(); }

// Text that is not a number counts as 0 yuan.
float AmountOf(std::string_view money) { return ParseFloat(money).value_or(0); }

// Finds the section for a deposit, given rows in rising order of threshold. With thresholds 0, 100
// and 200, a deposit of 100 is still in the first section, 150 is in the second and 200 in the
// third. Fewer than two rows give null, which GetPigIcon turns into a bonus of 0.
const PiggyBankSection* SectionOf(int deposit) {
  const auto& config = ConfigMgr::Instance();
  const auto& sections = config.GetCongigLsit<PiggyBankSection>();
  if (sections.size() < 2) return nullptr;
  if (deposit <= config.AtValueLevel(sections[1].pigIcon)) return &sections[0];
  for (const auto& section : sections | std::views::reverse) {
    const int threshold = config.AtValueLevel(section.pigIcon);
    if (threshold != 0 && threshold <= deposit) return &section;
  }
  return nullptr;
}

}  // namespace

void PiggyBankData::InitData() {
  pigData = Saves().LoadOr<PigData>(pigDataKey, {.lastWDTime = GameClock::NowTime()});
  auto& wechat = WeChatContral::Instance();
  wechat.OnAddWithdraw.Subscribe(*this, std::bind_front(&PiggyBankData::AddWDRecord, this));
  wechat.OnClear.Subscribe(*this, [this] { ClearRecord(); });
}

int PiggyBankData::GetPigIcon() const {
  const PiggyBankSection* section = SectionOf(pigData.deposit);
  if (!section) return 0;
  const auto& config = ConfigMgr::Instance();
  // Drawn anew on each call, so a caller that shows the bonus and then adds it has to keep the
  // number.
  return Chance().Range(config.AtValueLevel(section->min), config.AtValueLevel(section->max));
}

void PiggyBankData::UpdatePiggyBank(int add) {
  AddToDeposit(add);
  // Runs after every bonus, so an amount already within reach is reported again.
  ReportReachedAmount();
}

void PiggyBankData::AddToDeposit(int coins) {
  // Never goes below zero: 50 coins less 80 leave 0.
  pigData.deposit = std::max(pigData.deposit + coins, 0);
  GameDate::Instance().PigCoin.Set(pigData.deposit);
  SaveData();
}

void PiggyBankData::ReportReachedAmount() const {
  const PiggBankKeys* reached = nullptr;
  for (const auto& row : BankKeys()) {
    if (AmountOf(row.money) < YuanOf(pigData.deposit) && (!reached || row.money > reached->money))
      reached = &row;
  }
  if (!reached) return;
  UmengDisMgr::Instance().CountOnPeoples(
      "cqg_tx_arrive",
      fmt::format("Numbers:{},MaxValue:{}", pigData.records.size(), Shortest(AmountOf(reached->money))));
}

void PiggyBankData::SaveData() {
  Saves().Save(pigDataKey, pigData);
  Pulse(PanelNeedUpdate);
  Pulse(PigRedIconUpdate);
}

bool PiggyBankData::IsTodayUsed() const { return !IsNewDay(pigData.lastWDTime, GameClock::NowTime()); }

void PiggyBankData::Withdraw(const std::string& money, Action done) {
  const float yuan = AmountOf(money);
  const auto row = std::ranges::find(BankKeys(), money, &PiggBankKeys::money);
  if (CoinsOf(yuan) > pigData.deposit) {
    WithdrawFeedback::ShowText("存钱罐余额不足！");
    return done();
  }
  if (!WithdrawFeedback::CheckCap(yuan, row != BankKeys().end())) return done();
  // The callback refers to the row inside ConfigMgr's list, which therefore has to stay in place
  // until the answer comes.
  RequestWithdrawal(row->key, [this, &amount = *row, done](const WithdrawAnswer& answer) {
    Settle(answer, amount);
    done();
  });
}

void PiggyBankData::Settle(const WithdrawAnswer& answer, const PiggBankKeys& amount) {
  const float yuan = AmountOf(amount.money);
  // Booking and acceptance are separate: a booked answer takes the coins and leaves a record even
  // if it is not accepted and ends in a toast.
  if (answer.IsBooked()) OnWithDraw(amount.key, yuan, answer.RecordState());
  if (!answer.IsAccepted()) return answer.ShowToast();
  answer.ShowPopup(yuan);
  UmengDisMgr::Instance().CountOnPeoples(
      "cqg_tx_get", fmt::format("Number:{},Value:{}", pigData.records.size(), amount.money));
}

void PiggyBankData::OnWithDraw(const std::string& key, float rmb, int state) {
  currWD = rmb;
  // Set before AddToDeposit, which saves and pulses; otherwise its listeners would still find the
  // old withdrawal date.
  pigData.lastWDTime = GameClock::NowTime();
  AddToDeposit(-CoinsOf(rmb));
  AddWDRecord(key, pigData.lastWDTime.ToString(), rmb, state);

  auto& account = RedWithdrawData::Instance();
  // The amount also goes into the account's total for the day, which has its own save.
  account.redDayData.todayWithdrawRmb += rmb;
  account.SaveDayData();
}

void PiggyBankData::AddWDRecord(const std::string& key, const std::string& time, float rmb, int state) {
  // A record that AddIfNew turns down causes neither a save nor a pulse.
  if (AddIfNew(pigData.records, {key, time, rmb, state})) SaveData();
}

void PiggyBankData::ClearRecord() {
  // Only the history goes; the deposit and the last withdrawal date stay, so clearing does not
  // free today's use.
  pigData.records.clear();
  SaveData();
}

}  // namespace simmer
