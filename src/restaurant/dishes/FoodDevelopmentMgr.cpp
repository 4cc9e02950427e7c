/*
 * Each clock notice walks a copy of the registered countdowns, reads each dish's saved state and
 * passes it on, dropping a dish after its finished callback.
 */
#include "restaurant/dishes/FoodDevelopmentMgr.h"

#include "bridge/clock/GameClock.h"
#include "restaurant/dishes/FoodData.h"

namespace simmer {

FoodDevelopmentMgr::FoodDevelopmentMgr() {
  GameClock::NowTimeListening().Subscribe(*this, [this](const DateTime&) { Tick(); });
}

void FoodDevelopmentMgr::AddDevelopmentEvent(int id, Countdown callback) {
  if (!countdowns_.Contains(id)) countdowns_.Set(id, std::move(callback));
}

void FoodDevelopmentMgr::Tick() {
  // A callback may register another dish.
  for (const auto countdowns = countdowns_; const auto& [id, callback] : countdowns) {
    int secondsLeft = 0;
    const FoodData::Data* dish = FoodData::GetInfo(id, secondsLeft);
    // A dish without a record stays registered and is tried again at the next tick.
    if (!dish) continue;
    // Copied before the callback runs, since a write made there can invalidate the pointer.
    const bool finished = dish->IsCanUse;
    callback(secondsLeft, finished);
    if (finished) countdowns_.Remove(id);
  }
}

}  // namespace simmer
