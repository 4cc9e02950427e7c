#pragma once

#include "rewards/wallet/UI_Schdule.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// A closed envelope of the level mode.
class HB_OpenPanel : public UIBase {
 public:
  void Show() override;
  /// Closing hides the panel; opening leaves that to its action.
  void SetInfo(bool isShowVideoIcon, Action clickClosebtn, Action clickOpenbtn);
  /// Chooses between the greeting for a won level and the one for any other envelope.
  void SetTipIcons(bool isPassLevel);

  Ref<Button> Btn_Close, Btn_Open_Button;
  Ref<Text> Text_Text;
  Ref<Node> VideoIcon;
  Ref<UI_Schdule> MUISchdule;
  std::vector<Ref<Node>> TipIcons;
  SIMMER_BIND(UIBase, Btn_Close, Btn_Open_Button, Text_Text, VideoIcon, MUISchdule, TipIcons)
};

}  // namespace simmer
