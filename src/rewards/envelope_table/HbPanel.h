#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A general envelope reward, which its opener fills in and whose `getBtn_Button` it binds.
class HbPanel : public UIBase {
 public:
  Ref<Text> title_Text, awardText_Text;
  Ref<Image> icon_Image;
  Ref<Button> getBtn_Button, exitBtn_Button;
  SIMMER_BIND(UIBase, title_Text, icon_Image, awardText_Text, getBtn_Button, exitBtn_Button)

 private:
  void Start() override;
};

}  // namespace simmer
