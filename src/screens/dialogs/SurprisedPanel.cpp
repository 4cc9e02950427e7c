/*
 * Shows an envelope's amount and text and passes its three buttons on to the opener's callbacks.
 * The listeners read the callback fields at the moment of a tap, so a later AddListenToBtn
 * replaces all three without touching the buttons.
 */
#include "screens/dialogs/SurprisedPanel.h"

#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(SurprisedPanel);

void SurprisedPanel::Start() {
  AddOverrideListen(*GetBtn, [this] { RunAction(mCallbackGet); });
  AddOverrideListen(*WithdrawBtn, [this] { RunAction(mCallbackWithdraw); });
  AddOverrideListen(*CloseBtn, [this] {
    // Only this button hides the panel itself; the other two just run their callbacks.
    Hide();
    RunAction(mCallbackClose);
  });
}

void SurprisedPanel::SetInfo(std::string mdir, float reds, std::vector<float> changelist) {
  RewardReds->SetText(Fixed(reds, 2));
  Dir->SetText(std::move(mdir));
  mList_info = std::move(changelist);
}

void SurprisedPanel::AddListenToBtn(Action mClickClsoe, Action mClickGet, Action mClickWithdraw) {
  mCallbackClose = std::move(mClickClsoe);
  mCallbackGet = std::move(mClickGet);
  mCallbackWithdraw = std::move(mClickWithdraw);
}

}  // namespace simmer
