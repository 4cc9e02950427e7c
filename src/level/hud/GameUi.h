#pragma once

#include "board/pieces/ObjectPool.h"
#include "level/hud/GoalUi.h"
#include "level/hud/ProgressBar.h"

namespace simmer {

/// The level's HUD: its goals and its score.
class GameUi : public Component {
 public:
  /// Shows the level as it is before the first move.
  void Prepare(const Level& level);
  void SetGoals(const GoalList& goals);
  void SetScore(int score);
  /// Floats "+score" up from a point of the world.
  void ShowScoreText(int score, Vec2 position);

  Ref<Text> scoreText, scoreGoalAmountText;
  Ref<ProgressBar> progressBar;
  Ref<GoalUi> goalUi;
  Ref<ObjectPool> scoreTextPool;
  Ref<Node> goalHeadline, scoreGoalHeadline;

  SIMMER_BIND(Component, scoreText, scoreGoalAmountText, progressBar, goalUi, scoreTextPool, goalHeadline,
              scoreGoalHeadline)
};

}  // namespace simmer
