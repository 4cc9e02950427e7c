/*
 * Keeps the red-coin and voucher balances in two saved records, one lasting and one for the day.
 * Construction loads both, resets the daily one on a new date, and then listens to WeChatContral
 * for withdrawals and for a clearing. The getters roll what an envelope is worth, and the balance
 * moves when an amount is passed to the matching Update method. Methods here that change redData
 * finish with SaveData, which also pulses PanelNeedUpdate.
 */
#include "rewards/account/RedWithdrawData.h"

#include <ranges>

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "restaurant/GameDate.h"
#include "rewards/NewDay.h"
#include "rewards/Pulse.h"
#include "rewards/economy/ConfigMgr.h"

namespace simmer {
namespace {

constexpr float kPercent = 100;
/// The schedule's line for a day without vouchers.
constexpr int kFirstLine = 2;
// The bonus for completing a voucher, in percent.
constexpr int kLeastBonus = 9;
constexpr int kMostBonus = 11;
// A player with this many vouchers in all starts the day as if they had gained that many.
constexpr int kVeteranVouchers = 8;
constexpr int kVeteranDayStart = 5;

template <class Row>
const std::vector<Row>& Rows() {
  return ConfigMgr::Instance().GetCongigLsit<Row>();
}

/// The last band that the balance has reached, or the one `above` it; null when there are no bands.
const RedSection* BandOf(int balance, int above) {
  const auto& bands = Rows<RedSection>();
  if (bands.empty()) return nullptr;
  // The bands must ascend by Section. With bands at 0, 100 and 500, a balance of 120 gives 1, and
  // `above` 1 moves it to the band at 500. The clamp keeps a balance past the last band on that
  // band, and one below the first on the first.
  const int reached = std::ranges::upper_bound(bands, balance, {}, &RedSection::Section) - bands.begin() - 1;
  return &bands[std::clamp<int>(reached + above, 0, bands.size() - 1)];
}

/// The line's highest step that the progress has reached.
const RedSchduleSection* StepOf(int line, float percent) {
  const RedSchduleSection* best = nullptr;
  for (const auto& step : Rows<RedSchduleSection>()) {
    if (step.linesId != line || step.progressAlue > percent) continue;
    // The rows may come in any order. With steps at 0, 30 and 60, a progress of 45 gives the step
    // at 30; of equal steps the later row wins.
    if (!best || step.progressAlue >= best->progressAlue) best = &step;
  }
  return best;
}

template <class Row>
float Damping(auto value) {
  for (const Row& band : Rows<Row>()) {
    // A scale of 50 halves the gain. A value outside the bands is not damped.
    if (band.min <= value && value < band.max) return band.scale / kPercent;
  }
  return 1;
}

}  // namespace

void RedWithdrawData::InitData() {
  const DateTime now = GameClock::NowTime();
  redData = Saves().LoadOr<RedData>(redDataKey);
  // With no saved day the last login is now, so a first launch does not go through StartDay.
  redDayData = Saves().LoadOr<RedDayData>(redDayDataKey, {.lastLoginTime = now});
  // The draw methods index this list with at(), which throws beyond its end, so a saved list of
  // another length is brought to one entry per pool.
  redDayData.todayLuckys.resize(RedDayData::kPools);
  if (IsNewDay(redDayData.lastLoginTime, now)) StartDay(now);
  SaveData();
  SaveDayData();

  auto& wechat = WeChatContral::Instance();
  wechat.OnAddWithdraw.Subscribe(*this, std::bind_front(&RedWithdrawData::AddWDRecord, this));
  wechat.OnClear.Subscribe(*this, [this] { ClearRecord(); });
}

void RedWithdrawData::StartDay(DateTime now) {
  if (!IsContinuouDay(redData.lastSignTime, now)) {
    redData.withdrawSiginTimes = 0;
    redData.lastSignTime = now;
  }
  // A total of 3 starts the day at 3, and a total of 8 or more at 5. That figure picks the
  // schedule line in GetVoucherPro. Members not named here return to their defaults.
  redDayData = {.todayVucher = redData.allVucher >= kVeteranVouchers ? kVeteranDayStart : redData.allVucher,
                .lastLoginTime = now};
}

void RedWithdrawData::SaveData() {
  Saves().Save(redDataKey, redData);
  Pulse(PanelNeedUpdate);
}

void RedWithdrawData::SaveDayData() const { Saves().Save(redDayDataKey, redDayData); }

int RedWithdrawData::GetRedIcon() const {
  // Rolls from the band above the balance's own, while GetMissIcon uses the balance's own band.
  const RedSection* band = BandOf(redData.redIcon, 1);
  return band ? Chance().Range(band->Min, band->Max) : 0;
}

int RedWithdrawData::GetMissIcon() const {
  const RedSection* band = BandOf(redData.redIcon, 0);
  if (!band) return 0;
  Log("min:{} max:{}", band->MinComfort, band->MaxComfort);
  return Chance().Range(band->MinComfort, band->MaxComfort);
}

float RedWithdrawData::GetVoucherPro() {
  const auto* step = StepOf(redDayData.todayVucher + kFirstLine, redData.voucherPro * kPercent);
  if (!step) return 0;
  const auto hundredths = [](const std::vector<float>& percents) {
    return static_cast<int>(ConfigMgr::Instance().AtValueLevel(percents) * kPercent);
  };
  // Percentages are rolled in hundredths to keep two decimals: 1.25 to 2.5 becomes 125 to 250, and
  // a roll of 200 is a gain of 0.02 before damping.
  const float gain = Chance().Range(hundredths(step->min), hundredths(step->max)) / (kPercent * kPercent) *
                     Damping<VideoDamping>(TodayVideo) * Damping<WithdrawDamping>(redData.withdrawRmb);
  if (gain + redData.voucherPro < 1) return gain;

  // At a progress of 0.97, a gain of 0.04 with a bonus of 0.10 returns 0.14, and UpdateVoucherPro
  // then keeps 0.11 towards the next voucher.
  extraValue = Chance().Range(kLeastBonus, kMostBonus + 1) / kPercent;
  Log("extraValue:{}", Shortest(extraValue));
  return gain + extraValue;
}

void RedWithdrawData::AddRedCoins(int coins) {
  redData.redIcon += coins;
  // Set before the save, so HbCoin already holds the new balance when PanelNeedUpdate fires.
  // `coins` is negative for a withdrawal.
  GameDate::Instance().HbCoin.Set(static_cast<float>(redData.redIcon));
  SaveData();
}

void RedWithdrawData::UpdateRedIcon(int add) {
  AddRedCoins(add);
  Pulse(GameRedIconUpdate);
  Log("红包币+：{}", add);
}

void RedWithdrawData::UpdateVoucherPro(float add) {
  redData.voucherPro += add;
  if (redData.voucherPro < 1) return SaveData();
  // Not saved here, because UpdateVoucher stores the remainder together with the new voucher.
  redData.voucherPro -= 1;
  UpdateVoucher(1);
}

void RedWithdrawData::UpdateVoucher(int add) {
  redData.voucher += add;
  redDayData.todayVucher += add;
  SaveData();
  SaveDayData();
  Log("红包卷+：{}", add);
  if (add > 0) UmengDisMgr::Instance().CountOnPeoples("txq_get", redData.voucher);
}

void RedWithdrawData::UpdateLuckyTime(DateTime time) {
  redData.lastLucky = time;
  SaveData();
}

void RedWithdrawData::UpdateLuckys(int index) {
  ++redDayData.todayLuckys.at(index);
  SaveDayData();
}

const LuckyConfig* RedWithdrawData::GetLuckyConfig(int index, bool isFristDay) const {
  // Pool 1 reads table 2 and pool 3 reads table 4, except that pool 1 has a table of its own on
  // the first day.
  const int table = isFristDay && index == 1 ? LuckyConfig::kFirstDayTable : index + 1;
  const int number = redDayData.todayLuckys.at(index - 1) + 1;
  // Fewer rows than the next draw's number means that the pool is used up for today.
  if (std::ranges::count(Rows<LuckyConfig>(), table, &LuckyConfig::tableType) < number) return nullptr;
  for (const auto& draw : Rows<LuckyConfig>()) {
    if (draw.tableType == table && draw.luckys == number) return &draw;
  }
  return nullptr;
}

const LuckyConfig* RedWithdrawData::GetSecurityNum(int level) const {
  const LuckyConfig* next = GetLuckyConfig(level, false);
  if (!next) return nullptr;
  for (const auto& draw : Rows<LuckyConfig>()) {
    // The first match in sheet order is returned, so it is the nearest one only if the sheet lists
    // a pool's draws in ascending order.
    const bool is_ahead = draw.tableType == next->tableType && draw.luckys >= next->luckys;
    if (is_ahead && draw.rewardType == LuckyConfig::kGuaranteed) return &draw;
  }
  return nullptr;
}

const LuckySection* RedWithdrawData::GetLuckySection() const {
  const auto& bands = Rows<LuckySection>();
  // Searching from the end finds the highest band reached, provided the sheet ascends. A balance
  // below them all gets the first band.
  for (const auto& band : bands | std::views::reverse) {
    if (band.redIcon <= redData.redIcon) return &band;
  }
  return bands.empty() ? nullptr : &bands.front();
}

void RedWithdrawData::OnVoucherWD(const std::string& key, float rmb, int state) {
  // Stored by the SaveDayData at the end of OnWithdraw.
  redDayData.todayWDs.push_back(rmb);
  OnWithdraw(key, rmb, state);
}

void RedWithdrawData::OnRedIconWD(const std::string& key, float rmb, int state) {
  AddRedCoins(-CoinsOf(rmb));
  OnWithdraw(key, rmb, state);
}

void RedWithdrawData::OnWithdraw(const std::string& key, float rmb, int state) {
  AddWDRecord(key, DeviceNow().ToString(), rmb, state);
  // Only withdrawals booked through here count towards the day's total; those that arrive by
  // OnAddWithdraw go straight to AddWDRecord.
  redDayData.todayWithdrawRmb += rmb;
  SaveDayData();
}

void RedWithdrawData::AddWDRecord(const std::string& key, const std::string& time, float rmb, int state) {
  // Returning before the totals move keeps them equal to the number and sum of the records when
  // the same entry is reported again.
  if (!AddIfNew(redData.records, {key, time, rmb, state})) return;
  redData.withdrawTimes += 1;
  redData.withdrawRmb += rmb;
  SaveData();
}

void RedWithdrawData::ClearRecord() {
  redData.records.clear();
  // This also lifts the withdrawal damping in GetVoucherPro, which reads withdrawRmb.
  redData.withdrawTimes = redData.withdrawRmb = 0;
  SaveData();
}

void RedWithdrawData::OnVideoSigin() {
  ++redDayData.todayWithdrawVideos;
  SaveDayData();
  if (redDayData.todayWithdrawVideos < daySiginVideo) return;
  ++redData.withdrawSiginTimes;
  redData.lastSignTime = GameClock::NowTime();
  SaveData();
}

bool RedWithdrawData::IsContinuouDay(DateTime lastTime, DateTime nowData) {
  const bool continues = IsSameDay(lastTime, nowData) || IsSameDay(lastTime.AddDays(1), nowData);
  Log("连续签到：{}", continues);
  return continues;
}

}  // namespace simmer
