#pragma once

#include "rewards/wallet/UI_Schdule.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The amount in an opened envelope of the level mode. The feed advertisement replaces the banner while it
/// shows.
class HB_Infopanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  /// Neither button hides the panel by itself.
  void SetInfo(float rmb, Action clickclose, Action clickCollectbtn);

  Ref<Button> Btn_Close_Button, Btn_Collect_Button;
  Ref<Text> Value_Text;
  Ref<UI_Schdule> MUISchdule;
  SIMMER_BIND(UIBase, Btn_Close_Button, Btn_Collect_Button, Value_Text, MUISchdule)
};

}  // namespace simmer
