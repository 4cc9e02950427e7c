/*
 * Looks up the cashier's talk box once in Start and shows a Cashier line in it on request.
 */
#include "people/staff/CashierRoleControl.h"

#include "screens/talk/RoleWordManager.h"
#include "screens/talk/TalkBoxManger.h"

namespace simmer {

SIMMER_COMPONENT(CashierRoleControl);

void CashierRoleControl::Start() { talkBox_ = TalkBoxManger::Instance().TalkBoxFor(GetNode()); }

void CashierRoleControl::ShowTalkBox() {
  // Before Start, or when no box was found, the call does nothing.
  if (!talkBox_) return;
  RoleWordManager::Instance().ShowTalkBox(RoleWordManager::RoleType::Cashier,
                                          RoleWordManager::RoleState::State, *talkBox_);
}

}  // namespace simmer
