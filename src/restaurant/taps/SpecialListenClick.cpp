/*
 * A tap on the special guest's child node first gets the base's handling, then sets the parent's
 * AdminControl to Ording if the restaurant's state and the guest allow it.
 */
#include "restaurant/taps/SpecialListenClick.h"

#include "people/visitor/AdminControl.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(SpecialListenClick);

void SpecialListenClick::ClickThis() {
  ListenScenseClickBase::ClickThis();
  const MainGameMgr& restaurant = MainGameMgr::Instance();
  if (!restaurant.isOnlyShowMainPanel || restaurant.IsRunningGameScense.Get()) return;
  AdminControl& guest = GetNode().Parent()->Get<AdminControl>();
  if (guest.PlayerIsCanClick) guest.nowState.Set(AdminState::Ording);
}

}  // namespace simmer
