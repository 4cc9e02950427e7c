#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The main screen's buttons for the dish event, the popularity envelopes and the seven-day plan.
class MainpanelBtn : public Component {
 public:
  Ref<Button> GameShrebtn, GamePopBtn, SeveBtn;
  SIMMER_BIND(Component, GameShrebtn, GamePopBtn, SeveBtn)

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace simmer
