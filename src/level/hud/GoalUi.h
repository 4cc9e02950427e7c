#pragma once

#include "board/rules/Level.h"
#include "level/hud/GoalUiElement.h"

namespace simmer {

using GoalList = decltype(Level::goals);

/// The HUD's row of things to collect.
class GoalUi : public Component {
 public:
  /// Lists the goals that have a picture.
  void SetGoals(const GoalList& goals);
  void UpdateGoals(const GameState& state);

  Ref<Node> group, goalTemplate;

  SIMMER_BIND(Component, group, goalTemplate)

 private:
  std::vector<Ref<GoalUiElement>> entries_;
};

}  // namespace simmer
