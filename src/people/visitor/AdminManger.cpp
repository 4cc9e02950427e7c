/*
 * Clears what the last visit left before the visitor is switched on and sent in.
 */
#include "people/visitor/AdminManger.h"

namespace simmer {

SIMMER_COMPONENT(AdminManger);

void AdminManger::ShowAdmin() {
  isArrive = false;
  adminControl->InitValues();
  adminControl->SetActive(true);
  ChangeState(AdminState::Enter);
}

}  // namespace simmer
