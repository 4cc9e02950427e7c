#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The notice board, which tells of the running events.
class ActivityPanel : public UIBase {
 public:
  Ref<Button> exitBtn;
  SIMMER_BIND(UIBase, exitBtn)

 private:
  void Start() override;
};

}  // namespace simmer
