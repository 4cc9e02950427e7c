#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Returns a pooled node to its pool a while after it was taken.
class AutoKillPooled : public Component {
 public:
  float time = 2;

  SIMMER_BIND(Component, time)

 private:
  void OnEnable() override;
  void OnDisable() override { StopJobs(); }
};

}  // namespace simmer
