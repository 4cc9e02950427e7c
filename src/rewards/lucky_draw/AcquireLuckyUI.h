#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Announces the timed chance that a draw has won.
class AcquireLuckyUI : public UIBase {
 public:
  void OnShow(float reward);
  void OnGo() { Hide(); }

  Ref<Text> txtGet;
  Ref<Button> btnGo;
  SIMMER_BIND(UIBase, txtGet, btnGo)

 private:
  void Start() override;
};

}  // namespace simmer
