/*
 * Shows a fixed request text and disables the video button on each Show.
 */
#include "screens/dialogs/TaocanYDPanel.h"

namespace simmer {

SIMMER_COMPONENT(TaocanYDPanel);

void TaocanYDPanel::Show() {
  UIBase::Show();
  Dir->SetText("我想要预定<color=#7d660a>xx套餐</color>,6小时候来取\n可以吗?");
  VideoBtn->SetInteractable(false);
}

}  // namespace simmer
