/*
 * Passes each button press to the action that the opener set, and reports each showing to
 * analytics. The handlers look the action up at the press, so AddListenToBtn may be called again
 * after Start to swap the actions.
 */
#include "screens/dialogs/EarnTableGetPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(EarnTableGetPanel);

void EarnTableGetPanel::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { RunAction(mClickCloseBtn); });
  AddOverrideListen(*VideoBtn_Button, [this] { RunAction(mClickVideoBtn); });
  AddOverrideListen(*GetBtn_Button, [this] { RunAction(mClickGetBtn); });
}

void EarnTableGetPanel::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber("syt_show");
}

// The amounts arrive already formatted and just get a plus sign: "250" shows as "+250".
void EarnTableGetPanel::SetInfo(std::string_view mcoins, std::string_view mReds, std::string dir) {
  CoinText_Text->SetText("+{}", mcoins);
  RedText_Text->SetText("+{}", mReds);
  Dir->SetText(std::move(dir));
}

void EarnTableGetPanel::AddListenToBtn(Action clickClsoe, Action clickVideo, Action clickGet) {
  mClickCloseBtn = std::move(clickClsoe);
  mClickVideoBtn = std::move(clickVideo);
  mClickGetBtn = std::move(clickGet);
}

}  // namespace simmer
