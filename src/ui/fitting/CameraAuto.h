#pragma once

#include "engine/scene/Component.h"

namespace simmer::ObrinTools {

/// Sizes its node's camera so that it shows the designed width on any screen.
class CameraAuto : public Component {
 public:
  float camInitSize = kReferenceScreen.y / 2 / kPixelsPerUnit;
  float screne_width = kReferenceScreen.x;
  float screne_height = kReferenceScreen.y;
  float auto_size = 0;
  float auto_width = 0;
  float auto_height = 0;

  SIMMER_BIND(Component, camInitSize, screne_width, screne_height)

 private:
  void Awake() override;
};

}  // namespace simmer::ObrinTools
