/*
 * Registers the tap component, whose handler logs the tapped node's name.
 */
#include "people/customers/ListenCustomBeClick.h"

#include "foundation/IDebug.h"

namespace simmer {

SIMMER_COMPONENT(ListenCustomBeClick);

void ListenCustomBeClick::ClickThis() { IDebug::Log("ClickThis" + GetNode().name); }

}  // namespace simmer
