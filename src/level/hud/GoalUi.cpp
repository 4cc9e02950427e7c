/*
 * Builds one clone of the template per goal to collect and passes each new game state on to all of
 * them.
 */
#include "level/hud/GoalUi.h"

#include "foundation/IDebug.h"

namespace simmer {

SIMMER_COMPONENT(GoalUi);

void GoalUi::SetGoals(const GoalList& goals) {
  for (GoalUiElement* entry : std::exchange(entries_, {})) entry->GetNode().Destroy();
  for (const auto& goal : goals) {
    // A score goal gets no entry: GoalUiElement::Fill handles blocks and blockers alone.
    if (goal->As<ReachScoreGoal>()) continue;
    entries_.emplace_back(goalTemplate->Clone(group).Get<GoalUiElement>())->Fill(goal);
  }
}

void GoalUi::UpdateGoals(const GameState& state) {
  IDebug::Log("更新:UpdateGals");
  for (GoalUiElement* entry : entries_) entry->UpdateGoal(state);
}

}  // namespace simmer
