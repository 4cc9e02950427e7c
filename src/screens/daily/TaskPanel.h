#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Lists today's tasks, over the bonus for finishing them all.
class TaskPanel : public UIBase {
 public:
  void Show() override;

  Ref<Button> exitBtn;
  Ref<Node> content;
  Ref<Image> Info_SliderValue;
  Ref<Text> Info_SliderText;
  Ref<Button> Info_NoComplete, Info_GetBtn, Info_HadGetBtn;
  SIMMER_BIND(UIBase, exitBtn, content, Info_SliderValue, Info_SliderText, Info_NoComplete, Info_GetBtn,
              Info_HadGetBtn)

 private:
  void Start() override;
  void DrawRows();
  void DrawBonus();
};

}  // namespace simmer
