#pragma once

#include "board/rules/Goal.h"
#include "engine/Widgets.h"

namespace simmer {

/// One goal on the HUD: its picture, and how many are missing or a tick.
class GoalUiElement : public Component {
 public:
  /// A goal of blocks or of blockers.
  void Fill(std::shared_ptr<const Goal> goal);
  void UpdateGoal(const GameState& state);

  Ref<Image> image;
  Ref<Text> amountText;
  Ref<Node> tickImage;

  SIMMER_BIND(Component, image, amountText, tickImage)

 private:
  std::shared_ptr<const Goal> currentGoal_;
  int missing_ = 0;
};

}  // namespace simmer
