/*
 * Runs a cook as a cycle of states held in cookerState. A check each second sets Cooker_CookIng
 * when an order waits and the counter has a free seat. The kitchen's callback sets Cooker_Send
 * when the dish is done, and CookerSend delivers it and returns to Cooker_Wait.
 */
#include "people/staff/CookerControl.h"

#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/kitchen/DishPointControl.h"
#include "people/skeletons/SpineControl.h"
#include "people/staff/Haste.h"
#include "restaurant/MainGameMgr.h"
#include "screens/talk/ShowDishes.h"
#include "ui/effects/GameEffectMgr.h"

namespace simmer {

using enum CookerSpine_Action;

namespace {

constexpr int kCookOrder = 5;
constexpr float kCheckSeconds = 1;
constexpr Vec2 kBarPos{0, 60};

struct Station {
  CookerSpine_Action idle;
  CookerSpine_Action work;
  std::string_view effect;
  /// How long the effect outlasts the dish.
  float afterglow = 0;
};

constexpr std::array<Station, 4> kStations{{
    {Tang_Idle, Tang_Work, EffectName::effect_chushiguo01},
    {Tang_Idle, Tang_Work, EffectName::effect_chushiguo02},
    {Cai_Idle, Cai_Work, EffectName::effect_chushiqie01, 0.5f},
    {Cai_Idle, Cai_Work, EffectName::effect_chushiqie02, 0.5f},
}};

}  // namespace

SIMMER_COMPONENT(CookerControl);

void CookerControl::OnEnable() {
  // The skeleton is made once and reused when the cook is enabled again.
  if (!spineObj.mObj) Hold(SpineControl::Instance().GetCookerObj(CookerIndex));
  spineObj.SetOrderLayer(kCookOrder);
}

// With a haste of 2, a cookSpeed of 8 gives a CookTime of 4 seconds.
void CookerControl::Start() {
  // The cooking time comes first: a cook who is hired while orders wait starts on one at once.
  FollowHaste(*this, [this](float haste) { CookTime = cookSpeed / haste; });
  // Subscribed before the first check, so that the state it sets is acted on.
  cookerState.Subscribe(*this, [this](CookerState state) {
    if (state == CookerState::Cooker_Wait) ShowWork(false);
    if (state == CookerState::Cooker_CookIng) Cook();
    if (state == CookerState::Cooker_Send) CookerSend();
  });
  CheckOrders();
  Every(kCheckSeconds, [this] { CheckOrders(); });
  GetTalkBox();
}

void CookerControl::CheckOrders() {
  if (CookingMgr::Instance().NeedCookings() > 0 && DishPointControl::Instance().IsHaveNullSeat())
    cookerState.Set(CookerState::Cooker_CookIng);
}

void CookerControl::Cook() {
  ShowWork(true);
  // The kitchen keeps the callback for later, so it holds a Ref and tests that the cook still
  // exists.
  dish_ = CookingMgr::Instance().CookingNewDishes(CookTime, [self = Ref(this)] {
    if (self) self->cookerState.Set(CookerState::Cooker_Send);
  });
  GetTalkBox().ShowObj(ShowTalkBoxType::ShowFillPro, CookTime, 0, kBarPos);
}

void CookerControl::ShowWork(bool isWorking) {
  // A cook whose number has no station still cooks, but without animation or effect. Numbers count
  // from 1: cook 3 uses kStations[2].
  if (CookerIndex < 1 || CookerIndex > std::ssize(kStations)) return;
  const Station& station = kStations[CookerIndex - 1];
  UpdateAniState(isWorking ? station.work : station.idle);
  if (isWorking && !MainGameMgr::Instance().IsRunningGameScense.Get()) {
    GameEffectMgr::Instance().PlayEffect(station.effect, cookSpeed + station.afterglow, 0, true);
  }
}

void CookerControl::CookerSend() {
  if (!dish_) return;
  CookingMgr& kitchen = CookingMgr::Instance();
  // dish_ is emptied as it is handed over, so a second call cannot deliver it twice.
  kitchen.AddCookedInfo(*std::exchange(dish_, std::nullopt));
  // Without a free seat the dish is still handed over, but gets no dish point.
  if (Node* point = DishPointControl::Instance().UseSeat()) {
    kitchen.AddDishPoint(*point);
    const Node* customer = kitchen.nowCustomer();
    const auto* menu = customer ? ClientClickFoodMgr::Instance().GetClientFoodMenu(*customer) : nullptr;
    if (menu) point->Get<ShowDishes>().UpDatePic(menu->spriteID);
  }
  cookerState.Set(CookerState::Cooker_Wait);
}

}  // namespace simmer
