/*
 * Presents a closed envelope, with the caller supplying what its buttons do.
 */
#include "rewards/wallet/HB_OpenPanel.h"

#include "foundation/util/ActiveExtension.h"
#include "ui/extensions/WidgetExtension.h"

namespace simmer {

SIMMER_COMPONENT(HB_OpenPanel);

void HB_OpenPanel::Show() {
  UIBase::Show();
  GetNode().BringToFront();
}

void HB_OpenPanel::SetInfo(bool isShowVideoIcon, Action clickClosebtn, Action clickOpenbtn) {
  ReplaceListen(*Btn_Close, [this, clickClosebtn] {
    // The caller's action runs before the panel is hidden, so it still finds the panel showing.
    RunAction(clickClosebtn);
    Hide();
  });
  ReplaceListen(*Btn_Open_Button, std::move(clickOpenbtn));
  VideoIcon->SetActive(isShowVideoIcon);
}

void HB_OpenPanel::SetTipIcons(bool isPassLevel) {
  // Entry 0 is for a won level and entry 1 for the rest, so TipIcons needs both.
  ShowCanvasGroup(TipIcons[isPassLevel ? 0 : 1]->Group());
  HideCanvasGroup(TipIcons[isPassLevel ? 1 : 0]->Group());
}

}  // namespace simmer
