#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The charges on the attract button, over a bar that fills while one comes back.
class AttractMeter : public Component {
 public:
  void Listen();

  Ref<Text> fillText;
  Ref<Image> fillImage;
  SIMMER_BIND(Component, fillText, fillImage)

 private:
  Routine Refill();
};

}  // namespace simmer
