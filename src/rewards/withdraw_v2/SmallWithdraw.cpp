/*
 * Runs a list of withdrawal tiers with a count of uses left for each amount. A click selects a
 * tier: it leaves the request key and a completion action in the base class and publishes the
 * button through clickInfo, so that the buttons repaint. Running the action takes one use, saves
 * and clears the selection.
 */
#include "rewards/withdraw_v2/SmallWithdraw.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "foundation/time/TimeExtension.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

SmallWithdraw::Data& SmallWithdraw::GetData() {
  if (mData) return *mData;
  const DateTime now = GameClock::NowTime();
  mData = Saves().Load<Data>(LocalDataKey);
  if (!mData || !TimeExtension::IsSameDay(mData->ResetTime, now)) InitDataInfo(now);
  return *mData;
}

void SmallWithdraw::InitDataInfo(DateTime now) {
  if (!mData) mData = Data{};
  mData->ResetTime = now;
  for (const ConfigBase& tier : GetConfigInfoList) {
    // A tier that does not refill keeps its count from day to day: with max 3 and 1 left, it
    // starts tomorrow at 1. Counts go by amount, so tiers of equal value share one.
    if (tier.isrest == 1 || !mData->mdic_TodayRemains.Contains(tier.value))
      mData->mdic_TodayRemains.Set(tier.value, tier.max);
  }
}

void SmallWithdraw::SaveData() { Saves().Save(LocalDataKey, GetData()); }

int SmallWithdraw::UsesLeft(const ConfigBase& tier) {
  return GetData().mdic_TodayRemains.ValueOr(tier.value);
}

float SmallWithdraw::GetMinWithrawValue() {
  // Also the result when no tier has a use left, so callers then get 1000 and not 0.
  constexpr float kNoTier = 1000;
  float least = kNoTier;
  for (const ConfigBase& tier : GetConfigInfoList) {
    if (UsesLeft(tier) > 0) least = std::min(least, tier.value);
  }
  if (least == kNoTier) WriteLog("逻辑异常...");
  return least;
}

void SmallWithdraw::SetItemInfo(Node& element, const ConfigBase& tier) {
  SmallTransInfo& button = SmallTransInfo::On(element, tier);
  button.SetInfo(UsesLeft(tier));
  button.IsChangeThis(false, UsesLeft(tier), tier.value);
  button.SetClick([this, &button] { Select(button); });
  // The tier is read from the button's own copy, because the reference passed in may be gone by
  // the time this runs.
  clickInfo.Subscribe(button, [this, &button](const Ref<SmallTransInfo>& selected) {
    button.IsChangeThis(selected == Ref<SmallTransInfo>(&button), UsesLeft(button.mConfigBase), 0);
  });
}

void SmallWithdraw::Select(SmallTransInfo& button) {
  const ConfigBase& tier = button.mConfigBase;
  // Holds a copy of the tier and a Ref to the button, since the withdrawal completes later;
  // without a button, Complete still books the use.
  SetWithdrawInfo([this, tier, view = Ref<SmallTransInfo>(&button)] { Complete(tier, view); });
  ClickRemain = UsesLeft(tier);
  // With max 3 and 2 left, 3 - 2 + 1 makes this use number 2, and the key ends in _2.
  GetWithdrawKey = ClickRemain > 0 ? fmt::format("{}_{}", tier.basekey, tier.max - ClickRemain + 1) : "";
  clickInfo.Set(&button);
}

void SmallWithdraw::Complete(const ConfigBase& tier, SmallTransInfo* button) {
  --GetData().mdic_TodayRemains[tier.value];
  SaveData();
  if (button) {
    button->IsChangeThis(false, UsesLeft(tier), 0);
    button->SetInfo(UsesLeft(tier));
  }
  clickInfo.Set({});
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
