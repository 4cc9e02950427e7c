#pragma once

#include "bridge/ads/ModelAdCallVersion1.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The newer advertisement layer, used by the level mode and by start-up. See IModelAdControl.
class ModelAdControl : public Singlton<ModelAdControl>, public ModelAdCallVersion1 {
 public:
  /// Switches interstitials on or off.
  void SetADState(bool isCanShow) { IsCanCall = isCanShow; }
};

}  // namespace simmer
