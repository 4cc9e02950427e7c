/*
 * Keeps the hot sale's saved record: the daily starts and the star meter. `HotActive` spends a
 * start and sets the active type, but leaves the meter alone; emptying it is the separate job of
 * `AddHotSellNums`. `Init` comes first, since it replaces `mData` with the stored record.
 */
#include "restaurant/boosts/HotSellControl.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "foundation/time/TimeExtension.h"
#include "restaurant/MainGameMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/effects/EffectName.h"

namespace simmer {
namespace {

constexpr int kStarsAfterFirstSale = 20;

}  // namespace

void HotSellControl::Init() {
  if (!InitTimes(TypeBuffTime)) return;
  const DateTime now = GameClock::NowTime();
  const auto stored = Saves().Load<HotSellData>(mDataKey);
  mData = stored.value_or(HotSellData{Init_Remain_hot.Get()});
  if (TimeExtension::IsSameDay(mData.LastResetTime, now)) return;

  // A new day renews the starts and the tripled payouts, while the meter, its target and the count
  // of sales carry over.
  mData.LastResetTime = now;
  mData.daydoubleNum = HotSellData::kTripledPayoutsADay;
  mData.Day_Remain_hot = Init_Day_Remain_hot.Get();
  SaveData();
  IDebug::Log(stored ? "隔天" : "首次");
}

void HotSellControl::SaveData() const { Saves().Save(mDataKey, mData); }

void HotSellControl::HotActive(std::string_view, const Callback& callback) {
  if (!IsCanHotSell()) return;
  --mData.Day_Remain_hot;
  SaveData();
  Activate(HotActiveType::HotTime, callback);
  MainGameMgr::Instance().Log_OpenHotSell(1);
}

void HotSellControl::AddHotSellNums(int num) {
  mData.OpenHotSellNum += num;
  InitHotSellFill();
  // From the first counted sale on, the default target of 10 stars becomes 20.
  if (mData.OpenHotSellNum > 0) SetTargetFillValue(kStarsAfterFirstSale);
}

void HotSellControl::UseDayDoubleNums(int num) {
  mData.daydoubleNum -= num;
  SaveData();
}

void HotSellControl::AddHotSellFill(float addNum) {
  // Stars that reach a full meter are dropped.
  if (!IsFillFull()) {
    mData.hotSellFill += addNum;
    if (mData.hotSellFill == mData.targetSellFill)
      fillEffect.Light(EffectName::effect_remai02, &MainPanel::bestSellBtn);
  }
  SaveData();
}

void HotSellControl::InitHotSellFill() {
  mData.hotSellFill = 0;
  SaveData();
  // The glow stands for a full meter, so it goes out with the stars.
  fillEffect.PutOut();
}

void HotSellControl::SetTargetFillValue(int tarGetValue) {
  mData.targetSellFill = static_cast<float>(tarGetValue);
  SaveData();
}

}  // namespace simmer
