#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Notes every second whether the main screen stands alone, and then lets the next due prompt come up.
class MainScreenWatch : public Component {
 private:
  void Start() override;
  bool StandsAlone() const;
  void Check();
};

}  // namespace simmer
