#pragma once

#include "restaurant/taps/ListenScenseClickBase.h"

namespace simmer {

/// A tap on the food box offers more food: for a video, or by playing a level.
class FoodBoxListentr : public ListenScenseClickBase {
 public:
  void ClickThis() override;
};

}  // namespace simmer
