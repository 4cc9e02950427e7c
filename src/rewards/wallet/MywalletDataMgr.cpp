/*
 * Stores how often each tier can still be withdrawn, keyed by amount. The constructor loads the
 * record and refills daily tiers if the day has changed. MywallMgr then adds tiers that are new,
 * and WithdrawSucc spends a use after a booked withdrawal.
 */
#include "rewards/wallet/MywalletDataMgr.h"

#include <fmt/format.h>

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {

std::string MywalletDataMgr::KeyInfo::GetKey() const {
  // Uses are numbered from 1: with Max 3, the key ends in _1 while 3 remain and in _3 while 1
  // remains.
  return fmt::format("{}_{}", BaseKey, Max - Remains + 1);
}

MywalletDataMgr::MywalletDataMgr() {
  const DateTime now = GameClock::NowTime();
  // Without a record the last reset counts as now, so no refill follows.
  GetData = Saves().Load<Data>(Localkey).value_or(Data{.ResetTime = now});
  if (TimeExtension::IsSameDay(GetData.ResetTime, now)) return;

  for (auto& [amount, tier] : GetData.Infos) {
    // Tiers without the daily flag keep what they have left.
    if (tier.IsOneDayReset) tier.DayRemain = tier.Daymax;
  }
  GetData.ResetTime = now;
  Saves().Save(Localkey, GetData);
}

std::optional<MywalletDataMgr::KeyInfo> MywalletDataMgr::GetInfo(float value) const {
  const LocalInfo* tier = GetData.Infos.Find(value);
  if (!tier) return std::nullopt;
  return KeyInfo{tier->ID, tier->Daymax, tier->DayRemain, tier->BaseKey, tier->IsNewer};
}

void MywalletDataMgr::AddInfo(int id, float value, int daymax, std::string basekey, bool isDayReset,
                              bool isnewer) {
  if (GetData.Infos.Contains(value)) return;
  // daymax is given twice, as the limit and as the uses left.
  GetData.Infos.Set(value, {id, daymax, daymax, isDayReset, std::move(basekey), isnewer});
}

void MywalletDataMgr::WithdrawSucc(float value) {
  LocalInfo* tier = GetData.Infos.Find(value);
  if (!tier) return;
  --tier->DayRemain;
  Saves().Save(Localkey, GetData);
}

}  // namespace simmer
