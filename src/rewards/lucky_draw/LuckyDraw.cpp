/*
 * Applies the rules of the lucky draw to the player's account, which holds all of its state. Spend
 * pays for a draw, and StartChance stores the prize, its key and the starting time. From then on
 * the time alone tells whether the chance is running, has run out or is settled. A chance ends by
 * a booked withdrawal or by a consolation, and both reset the time to kNoChance.
 */
#include "rewards/lucky_draw/LuckyDraw.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "rewards/withdrawal/WithdrawTiers.h"

namespace simmer {
namespace {

constexpr int kFirstPoolTable = 2;
// The time that stands for a settled chance, which is how IsConsolationDue tells it from one that
// ran out.
constexpr DateTime kNoChance;

RedWithdrawData& Account() { return RedWithdrawData::Instance(); }

// Handed to WithdrawFeedback::Settle. Clearing the time along with the booking ends the chance, so
// that no consolation falls due for it.
void BookChance(const std::string& key, float yuan, int state) {
  Account().OnRedIconWD(key, yuan, state);
  Account().UpdateLuckyTime(kNoChance);
}

/// With no draw left in the chosen pool, the table reads 0.
void ReportWithdrawal(float yuan, const LuckyConfig* nextDraw) {
  UmengDisMgr::Instance().CountOnNumber(
      "cjtx_get",
      fmt::format("抽奖次数：{}_金额:{}_奖池类型:{}", LuckyDraw::DrawsToday(LuckyDraw::PoolOf(nextDraw)) + 1,
                  Shortest(yuan), nextDraw ? nextDraw->tableType : 0));
}

}  // namespace

int LuckyDraw::PoolOf(const LuckyConfig* draw) {
  // Table 2 is pool 0 and table 3 is pool 1; a lower table counts as pool 0 as well.
  return draw ? std::max(draw->tableType - kFirstPoolTable, 0) : 0;
}

int LuckyDraw::DrawsToday(int pool) { return Account().redDayData.todayLuckys.at(pool); }

// Fixed and guaranteed rows carry their own amount. The others take theirs from the account's
// current section, and without a section the prize is 0.
float LuckyDraw::PrizeOf(const LuckyConfig& draw) {
  if (draw.rewardType == LuckyConfig::kFixed || draw.rewardType == LuckyConfig::kGuaranteed)
    return draw.value;
  const LuckySection* band = Account().GetLuckySection();
  if (!band) return 0;
  return static_cast<float>(draw.rewardType == LuckyConfig::kNearQuota ? band->nearQuota : band->bigQuota);
}

// Does not check the balance; LuckyWheel does that before it spins. The cost comes off both the
// total and today's count.
void LuckyDraw::Spend(const LuckyConfig& draw) {
  Account().redData.voucher -= draw.cost;
  Account().redDayData.todayVucher -= draw.cost;
  Account().UpdateLuckys(PoolOf(&draw));
  Account().SaveData();
}

void LuckyDraw::StartChance(float yuan, const std::string& key) {
  Account().redData.currLuckyRmb = yuan;
  Account().redData.currLuckyKey = key;
  Account().UpdateLuckyTime(DeviceNow());
}

double LuckyDraw::SecondsLeft() {
  // With a limit of 600 seconds, a chance started four minutes ago has 360 left. After the limit
  // the result goes negative.
  return RedWithdrawData::luckyWDTime - (DeviceNow() - Account().redData.lastLucky).TotalSeconds();
}

bool LuckyDraw::IsConsolationDue() { return !IsChanceRunning() && Account().redData.lastLucky != kNoChance; }

void LuckyDraw::PayConsolation(int coins) {
  Account().UpdateRedIcon(coins);
  // A chance that was won while the consolation was showing goes on.
  if (!IsChanceRunning()) Account().UpdateLuckyTime(kNoChance);
  UmengDisMgr::Instance().CountOnNumber("comfort_hb_get");
}

void LuckyDraw::LuckyWithdraw(float yuan, const std::string& key, const LuckyConfig* nextDraw,
                              std::function<void(bool)> done) {
  // A refusal calls `done` before this function returns and sends no request; otherwise `done`
  // waits for the answer. The coins are checked first, and the cap only if they suffice.
  if (!WithdrawTiers::CheckRedCoins(yuan) || !WithdrawFeedback::CheckCap(yuan, key.size() > 1))
    return done(false);
  // Copies the `nextDraw` pointer but not its row, which must therefore still exist when the
  // answer arrives.
  RequestWithdrawal(key, [=](const WithdrawAnswer& answer) {
    if (answer.IsAccepted()) ReportWithdrawal(yuan, nextDraw);
    WithdrawFeedback::Settle(answer, yuan, key, BookChance, done);
  });
}

}  // namespace simmer
