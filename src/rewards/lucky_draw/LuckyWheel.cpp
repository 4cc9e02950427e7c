/*
 * Runs the lucky wheel from the choice of a pool to the prize. Choosing a pool fills the cells and
 * picks currLuckyConfig, the draw that comes next. OnLucky checks that draw and settles its prize
 * before the light starts, so the animation only leads to a known result. After the light has
 * stopped and blinked, FinishDraw takes the vouchers, and the prize becomes the timed chance, at
 * once or after the player agrees to replace a running one.
 */
#include "rewards/lucky_draw/LuckyWheel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/lucky_draw/AcquireLuckyUI.h"
#include "rewards/lucky_draw/LotteryAni.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/lucky_draw/ReplaceUI.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "ui/UIExtension.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using LotteryExtension::LotteryAni;

constexpr int kLaps = 5;

/// The row whose cost and amounts stand for a pool; a blank one for a pool without rows.
LuckyConfig FirstDrawOf(int pool) {
  for (const auto& draw : ConfigMgr::Instance().GetCongigLsit<LuckyConfig>()) {
    if (draw.tableType != LuckyConfig::kFirstDayTable && LuckyDraw::PoolOf(&draw) == pool) return draw;
  }
  return {};
}

}  // namespace

SIMMER_COMPONENT(LuckyWheel);

void LuckyWheel::Start() {
  AddOverrideListen(*btnLucky, [this] { OnLucky(); });
  for (int pool = 0; const auto& toggle : {toggleGears1, toggleGears2, toggleGears3}) {
    // Each listener takes its own index as it is made: 0, 1 and 2.
    toggle->AddListener([this, index = pool++](bool on) {
      if (on) UpdateLucky(index);
    });
    // Locks the pools during a spin, so that the player cannot switch the cells under the moving
    // light.
    spinning.Subscribe(*toggle, [toggle](bool busy) { toggle->SetInteractable(!busy); });
  }
  LotteryAni::Instance().mLunboingTrans.OnChange(*this, [this](const Ref<Node>& cell) { MoveLight(cell); });
}

void LuckyWheel::UpdateLucky(int index) {
  pool_ = index;
  const LuckyConfig first = FirstDrawOf(index);
  txtNeed->SetText("抽奖-{}", first.cost);
  // The row must not have more amounts than the wheel has cells, or at() throws.
  for (int cell = 0; const float yuan : first.Items()) luckyItems.at(cell++)->SetValue(Shortest(yuan));
  UpdateSecurity(index + 1);
}

void LuckyWheel::UpdateSecurity(int level) {
  const auto& account = RedWithdrawData::Instance();
  const LuckyConfig* guaranteed = account.GetSecurityNum(level);
  // Null closes the pool, and OnLucky then refuses. Otherwise a row is expected here, as the count
  // below reads it.
  currLuckyConfig = guaranteed ? account.GetLuckyConfig(level, false) : nullptr;
  if (!guaranteed) return texSafety->SetText("今日已无抽奖次数，请尝试其他转盘。");

  // Both numbers are places in the day's draws: if the guaranteed draw is the 5th and the next is
  // the 3rd, two more come before it. Zero means the next one is guaranteed.
  const int before = guaranteed->luckys - currLuckyConfig->luckys;
  const std::string yuan = Shortest(guaranteed->value);
  if (before == 0) return texSafety->SetText("本次抽奖必获得<color=#FFF728>{}元</color>提现", yuan);
  texSafety->SetText(
      "再抽<color=#bdfdff><size=40> {}次 </size></color>，必获得<color=#FFF728><size=40> {}元 "
      "</size></color>提现",
      before, yuan);
}

void LuckyWheel::MoveLight(const Ref<Node>& cell) {
  if (!cell) return;
  // The old cell goes dark before the new one lights up, so a cell that follows itself stays lit.
  if (lastLuckyT) lastLuckyT->Get<LuckyItem>().SetHL(false);
  cell->Get<LuckyItem>().SetHL(true);
  lastLuckyT = cell;
}

// Checks the vouchers but takes none; that waits for FinishDraw, after the animation.
void LuckyWheel::OnLucky() {
  if (!currLuckyConfig) return WithdrawFeedback::ShowText("抽奖次数超限\n请尝试其他档次抽奖或明日再来。");
  if (RedWithdrawData::Instance().redData.voucher < currLuckyConfig->cost) {
    return WithdrawFeedback::ShowText("提现券不足，无法抽奖！\n开红包即能获得提现券进度！");
  }
  UmengDisMgr::Instance().CountOnNumber("cjtx_join", LuckyDraw::DrawsToday(pool_) + 1);
  Spin(*currLuckyConfig, LuckyDraw::PrizeOf(*currLuckyConfig));
}

void LuckyWheel::Spin(const LuckyConfig& draw, float prize) {
  spinning.Set(true);
  const auto amounts = draw.Items();
  const auto match = std::ranges::find(amounts, prize);
  // Counts from 1, as PlayOrderSkipAni expects: a prize of 5 among 1, 5 and 10 gives 2. A prize
  // that equals none of the amounts gives 0, and the light then stops on the last cell after its
  // laps.
  const int target = match == amounts.end() ? 0 : static_cast<int>(match - amounts.begin()) + 1;

  LotteryAni::Cells cells;
  for (const auto& item : luckyItems) cells.push_back(item->GetNode());
  // The animation belongs to a shared object that can outlast this wheel, hence the `alive` test
  // before any member is touched. The draw and the prize are copied, so a refresh of the wheel in
  // the meantime does not change the result.
  LotteryAni::Instance().PlayOrderSkipAni(
      cells, target, Ease::InOutQuad, kLaps, luckyTime, [this, alive = Ref(this), draw, prize] {
        if (alive) lastLuckyT->Get<LuckyItem>().OnBlink([=, this] { FinishDraw(draw, prize); });
      });
}

void LuckyWheel::FinishDraw(const LuckyConfig& draw, float prize) {
  // Spent before the player is asked, so declining the replacement keeps the old chance but does
  // not return the vouchers.
  LuckyDraw::Spend(draw);
  spinning.Set(false);
  if (!LuckyDraw::IsChanceRunning()) return TakePrize(draw, prize);
  UIManager::Instance().ShowPopUp<ReplaceUI>().OnShwo(
      prize, [=, this] { TakePrize(draw, prize); }, [this] { onPrizeDeclined(); });
}

void LuckyWheel::TakePrize(const LuckyConfig& draw, float prize) {
  // Stored before onPrizeTaken fires, so its listeners already find the new chance.
  LuckyDraw::StartChance(prize, draw.withdrawKey);
  UIManager::Instance().ShowPopUp<AcquireLuckyUI>().OnShow(prize);
  onPrizeTaken();
}

}  // namespace simmer
