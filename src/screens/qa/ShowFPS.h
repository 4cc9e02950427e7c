#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// Writes the frame rate into the text on its node.
class ShowFPS : public Component {
 public:
  float Update_Interval = 0.5f;
  SIMMER_BIND(Component, Update_Interval)

 private:
  void Start() override;
  void Update() override;
  void ShowRate(double framesPerSecond) const;

  double m_lastInterval = 0;
  int m_frames = 0;
};

}  // namespace simmer
