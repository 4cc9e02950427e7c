#pragma once

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {

/// Loads an offer's record, whose uses are refilled when it was last touched on another day.
template <class Uses>
Uses LoadDailyUses(const std::string& key, int Uses::* uses, DateTime Uses::* touched) {
  constexpr int kDailyRefill = 3;
  const DateTime now = GameClock::NowTime();
  const std::optional<Uses> stored = Saves().Load<Uses>(key);
  Uses record = stored.value_or(Uses{});
  if (stored && TimeExtension::IsSameDay(record.*touched, now)) return record;

  if (stored) record.*uses = kDailyRefill;
  record.*touched = now;
  Saves().Save(key, record);
  return record;
}

}  // namespace simmer
