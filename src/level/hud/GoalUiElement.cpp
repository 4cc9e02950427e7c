/*
 * Keeps the goal it was filled with and the count it last showed, so that each update redraws and
 * animates only on a change. Fill must come before UpdateGoal, which reads the goal.
 */
#include "level/hud/GoalUiElement.h"

#include "engine/fx/Animator.h"
#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(GoalUiElement);

void GoalUiElement::Fill(std::shared_ptr<const Goal> goal) {
  currentGoal_ = std::move(goal);
  const auto* blocks = currentGoal_->As<CollectBlockGoal>();
  const auto* blockers = currentGoal_->As<CollectBlockerGoal>();
  // A goal that isn't of blocks must be of blockers, since that pointer is then read without a
  // test.
  image->SetSprite(
      fmt::format("Game/{}", blocks ? KindName(blocks->blockType) : KindName(blockers->blockerType)));
  // Against an empty game state, the whole amount remains.
  missing_ = currentGoal_->Remaining({});
  amountText->SetText("{}", missing_);
}

void GoalUiElement::UpdateGoal(const GameState& state) {
  const int missing = currentGoal_->Remaining(state);
  // Stores the new count and compares the old one, so a goal that stays at 0 doesn't pop or sound
  // again.
  if (std::exchange(missing_, missing) == missing) return;
  amountText->SetText("{}", missing);
  GetNode().Get<Animator>().Play("Pop");
  if (missing > 0) return;

  amountText->SetActive(false);
  tickImage->SetActive(true);
  MusicManager::Instance().PlaySFX("foodbox_get_sfx");
}

}  // namespace simmer
