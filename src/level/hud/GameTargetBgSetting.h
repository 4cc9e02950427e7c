#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// Picks the background of the HUD's goals by how many kinds of block the level collects.
class GameTargetBgSetting : public Component {
 public:
  Ref<Image> Image_;
  /// For one goal, for two, and so on; the nearest serves for any other number.
  std::vector<std::string> AllSprits;

  SIMMER_BIND(Component, Image_, AllSprits)

 private:
  void Start() override;
};

}  // namespace simmer
