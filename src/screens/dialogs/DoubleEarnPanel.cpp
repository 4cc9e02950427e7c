/*
 * Offers the video, reports each showing to analytics and keeps DoubleAwardDataControl's click
 * flag set from Show to Hide. The opener supplies the texts through SetPanel and the actions
 * through AddListenToBtn. The handlers read the actions at the press, so these can be replaced
 * after Awake.
 */
#include "screens/dialogs/DoubleEarnPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "rewards/double_award/DoubleAwardDataControl.h"

namespace simmer {

SIMMER_COMPONENT(DoubleEarnPanel);

void DoubleEarnPanel::Awake() {
  UIBase::Awake();
  AddOverrideListen(*VideoBtn_Button, [this] { RunAction(mCallback_VideoBtn); });
  AddOverrideListen(*CloseBtn_Button, [this] {
    // Hiding first means the click flag is already cleared when the opener's action runs.
    Hide();
    RunAction(mCallback_CloseBtn);
  });
}

void DoubleEarnPanel::Show() {
  DoubleAwardDataControl::Instance().SetBtnClick(true);
  // The panel reads the count only here, so the button does not follow a change while the panel
  // stays open.
  VideoBtn_Button->SetInteractable(ActivitySystem::Instance().mData.Day_Remain_earn > 0);
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber("syfb_show");
}

void DoubleEarnPanel::Hide() {
  DoubleAwardDataControl::Instance().SetBtnClick(false);
  UIBase::Hide();
}

void DoubleEarnPanel::SetPanel(int mtime, std::string dir, int remains) {
  Time->SetText("X{}秒", mtime);
  Dir_Text->SetText(std::move(dir));
  Remains_Text->SetText("今日剩余{}次", remains);
}

void DoubleEarnPanel::AddListenToBtn(Action closeBtn, Action videoBtn) {
  mCallback_CloseBtn = std::move(closeBtn);
  mCallback_VideoBtn = std::move(videoBtn);
}

}  // namespace simmer
