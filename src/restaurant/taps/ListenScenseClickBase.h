#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Runs `ClickThis` when the collider on its node is tapped. An override of `Start` calls this one.
class ListenScenseClickBase : public Component {
 public:
  virtual void ClickThis();

 protected:
  void Start() override;
};

}  // namespace simmer
