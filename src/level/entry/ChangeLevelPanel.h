#pragma once

#include "engine/Widgets.h"
#include "engine/ui/InputField.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// A development control that jumps to a typed level.
class ChangeLevelPanel : public UIBase {
 public:
  Ref<InputField> MInputField;
  Ref<Text> NowLevel;
  Ref<Button> OK, CloseBtn;

  SIMMER_BIND(UIBase, MInputField, NowLevel, OK, CloseBtn)

 private:
  void Start() override;
  void JumpToTypedLevel();
};

}  // namespace simmer
