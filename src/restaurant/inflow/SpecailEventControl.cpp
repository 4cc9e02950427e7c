/*
 * Runs the gift visitor's endless schedule: wait until no event is on, pause, count the visit,
 * show the visitor and wait for the arrival.
 */
#include "restaurant/inflow/SpecailEventControl.h"

#include "people/visitor/AdminManger.h"
#include "restaurant/figures/OneDayDataMgr.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "rewards/offers/GetMoneyDataManager.h"

namespace simmer {
namespace {

constexpr float kSecondsBetweenVisits = 60;
constexpr float kExtraSecondsWithoutGifts = 100;

}  // namespace

Routine SpecailEventControl::IE_Start() {
  const auto& event = SpecialEventSystem::Instance().NowSpecialType;
  OneDayDataMgr& today = OneDayDataMgr::Instance();
  while (true) {
    while (event.Get() != SpecialType::None) co_await Seconds(1);
    // Every round suspends here, so the loop does not spin once the day's five visits are used up.
    co_await Seconds(kSecondsBetweenVisits);
    if (!AdminGetMoneyDataManager::Instance().IsCanClick()) co_await Seconds(kExtraSecondsWithoutGifts);
    // An event that began during the wait is not displaced.
    if (today.Get.SpecialEvent >= GetMoneyTodays || event.Get() != SpecialType::None) continue;

    // Counted and saved before the visitor is shown, so closing the game during a visit does not
    // give it back.
    ++today.Get.SpecialEvent;
    today.SaveData();
    AdminManger::Instance().ShowAdmin();
    while (!AdminManger::Instance().isArrive) co_await Seconds(1);
  }
}

}  // namespace simmer
