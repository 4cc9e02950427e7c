#pragma once

#include "engine/ui/Button.h"
#include "ui/panels/UIManager.h"

namespace simmer {

/// As AddOverrideListen, but the tap is refused until the tutorial is over.
void AddGatedListen(Button& button, Action action);

/// A button's action that only opens a panel.
template <class Panel>
void OpenPanel() {
  UIManager::Instance().ShowPopUp<Panel>();
}

}  // namespace simmer
