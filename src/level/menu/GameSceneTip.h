#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The level's own short toast.
class GameSceneTip : public Component {
 public:
  static GameSceneTip& Instance();

  void ShowTip(std::string dir);

  Ref<Node> Profab;

  SIMMER_BIND(Component, Profab)

 private:
  void Awake() override;
};

}  // namespace simmer
