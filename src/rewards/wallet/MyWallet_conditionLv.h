#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Tells which player level a tier of the wallet needs.
class MyWallet_conditionLv : public UIBase {
 public:
  void SetInfo(int targetLv);

  Ref<Button> Closebtn, GoBtn;
  Ref<Text> Lv, Dir;
  Ref<Image> Schdule;
  SIMMER_BIND(UIBase, Closebtn, GoBtn, Lv, Dir, Schdule)

 private:
  void Start() override;
};

}  // namespace simmer
