#include "people/staff/CashierListen.h"

namespace simmer {

SIMMER_COMPONENT(CashierListen);

void CashierListen::ClickThis() { ListenScenseClickBase::ClickThis(); }

}  // namespace simmer
