#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Asks whether a newly won chance shall replace the running one.
class ReplaceUI : public UIBase {
 public:
  /// Agreeing runs `action` and then `no` as well.
  void OnShwo(float reward, Action action, Action no);
  void OnSure();
  void OnNO();

  Ref<Button> btnSure, btnNo;
  Ref<Text> txtShow;
  SIMMER_BIND(UIBase, btnSure, btnNo, txtShow)

 private:
  void Start() override;

  Action Sure, No;
};

}  // namespace simmer
