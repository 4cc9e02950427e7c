#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A plain notice that the food has run out.
class FoodNotEnoughPopPanel : public UIBase {
 public:
  Ref<Button> exitBtn_Button;
  SIMMER_BIND(UIBase, exitBtn_Button)

 private:
  void Start() override;
};

}  // namespace simmer
