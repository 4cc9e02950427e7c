#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The food counter. It draws the pointing hand when the stock runs low, and offers more when it is nearly
/// gone.
class UI_Food : public Component {
 public:
  static constexpr int kLowFood = 50;

  Ref<Button> mBtn;
  Ref<Text> mText;
  SIMMER_BIND(Component, mBtn, mText)

 private:
  void Start() override;
};

}  // namespace simmer
