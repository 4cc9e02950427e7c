#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The rules of the capsule draw.
class TwistedQaustionUI : public UIBase {
 public:
  void OnClose() { Hide(); }

  Ref<Button> btnClose1, btnClose2;
  SIMMER_BIND(UIBase, btnClose1, btnClose2)

 private:
  void Start() override;
};

}  // namespace simmer
