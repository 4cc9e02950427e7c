#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The consolation for a timed chance that ran out.
class MissWithdrawUI : public UIBase {
 public:
  /// `Onsure` runs when the dialog is closed, and must pay the red coins.
  void OnShow(int reward, Action Onsure);
  void OnClose();

  Ref<Text> txtComfort;
  Ref<Button> btnClose;
  SIMMER_BIND(UIBase, txtComfort, btnClose)

 private:
  void Start() override;

  Action sure;
};

}  // namespace simmer
