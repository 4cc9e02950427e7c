#include "screens/main/GuideGate.h"

#include "ui/UIExtension.h"

namespace simmer {

void AddGatedListen(Button& button, Action action) { AddOverrideListen(button, std::move(action)); }

}  // namespace simmer
