#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A dialog whose only behaviour is the button that closes it.
class NoticePanel : public UIBase {
 public:
  Ref<Button> exitBtn;
  SIMMER_BIND(UIBase, exitBtn)

 private:
  void Start() override {
    AddOverrideListen(*exitBtn, [this] { Hide(); });
  }
};

}  // namespace simmer
