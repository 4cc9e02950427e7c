/*
 * Shows an envelope's amount with two caller-supplied button actions, swapping the banner for the
 * message advertisement on Show and back on Hide. Whatever closes the panel must go through Hide,
 * or the banner is not asked for again.
 */
#include "rewards/wallet/HB_Infopanel.h"

#include "bridge/ads/ModelAdControl.h"
#include "ui/extensions/WidgetExtension.h"

namespace simmer {

SIMMER_COMPONENT(HB_Infopanel);

void HB_Infopanel::Show() {
  UIBase::Show();
  ModelAdControl::Instance().HideBanner();
  ModelAdControl::Instance().ShowMessage("msg");
}

void HB_Infopanel::Hide() {
  UIBase::Hide();
  ModelAdControl::Instance().HideMessage();
  ModelAdControl::Instance().ShowBanner("banner");
}

void HB_Infopanel::SetInfo(float rmb, Action clickclose, Action clickCollectbtn) {
  Value_Text->SetText("{}元", Fixed(rmb, 2));
  ReplaceListen(*Btn_Close_Button, std::move(clickclose));
  ReplaceListen(*Btn_Collect_Button, std::move(clickCollectbtn));
}

}  // namespace simmer
