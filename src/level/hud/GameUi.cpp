/*
 * Passes the level's data on to the widgets that draw it: scores go to the text and the bar, goals
 * to GoalUi, and floating scores to pooled ScoreText nodes.
 */
#include "level/hud/GameUi.h"

#include "level/hud/ScoreText.h"

namespace simmer {

SIMMER_COMPONENT(GameUi);

void GameUi::Prepare(const Level& level) {
  // The thresholds go in first, because SetScore measures the bar and the stars against them.
  progressBar->Fill(level.score1, level.score2, level.score3);
  SetScore(0);
}

void GameUi::SetGoals(const GoalList& goals) {
  goalUi->SetGoals(goals);
  const ReachScoreGoal* scoreGoal = nullptr;
  for (const auto& goal : goals) {
    // The first score goal found is kept. It decides which of the two headlines shows.
    if (!scoreGoal) scoreGoal = goal->As<ReachScoreGoal>();
  }
  goalHeadline->SetActive(!scoreGoal);
  scoreGoalHeadline->SetActive(scoreGoal);
  if (scoreGoal) scoreGoalAmountText->SetText("{}", scoreGoal->score);
}

void GameUi::SetScore(int score) {
  scoreText->SetText("{}", score);
  progressBar->UpdateProgressBar(score);
}

void GameUi::ShowScoreText(int score, Vec2 position) {
  scoreTextPool->GetObject().Get<ScoreText>().Show(score, position);
}

}  // namespace simmer
