#pragma once

#include "engine/scene/Component.h"

namespace simmer::UIFreame {

/// Makes the back key pop the panel stack, for the rest of the run.
class MUIRoot : public Component {
 private:
  void Start() override;
};

}  // namespace simmer::UIFreame
