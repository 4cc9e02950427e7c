#include "restaurant/inflow/SpecailEventControl.h"

#include "people/visitor/AdminManger.h"
#include "restaurant/figures/OneDayDataMgr.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {
namespace {

constexpr float kSecondsBetweenVisits = 60;

}  // namespace

Routine SpecailEventControl::IE_Start() {
  const auto& event = SpecialEventSystem::Instance().NowSpecialType;
  OneDayDataMgr& today = OneDayDataMgr::Instance();
  while (true) {
    while (event.Get() != SpecialType::None) co_await Seconds(1);
    co_await Seconds(kSecondsBetweenVisits);
    // An event that began during the wait is not displaced.
    if (today.Get.SpecialEvent >= GetMoneyTodays || event.Get() != SpecialType::None) continue;

    ++today.Get.SpecialEvent;
    today.SaveData();
    AdminManger::Instance().ShowAdmin();
    while (!AdminManger::Instance().isArrive) co_await Seconds(1);
  }
}

}  // namespace simmer
