/*
 * Wraps a button's action in a check made at each tap, so nothing has to be bound again when the
 * tutorial ends.
 */
#include "screens/main/GuideGate.h"

#include "screens/guide/GuideMgr.h"
#include "ui/UIExtension.h"

namespace simmer {

void AddGatedListen(Button& button, Action action) {
  AddOverrideListen(button, [action = std::move(action)] {
    if (GuideMgr::Instance().IsComtetAllGuide()) action();
  });
}

}  // namespace simmer
