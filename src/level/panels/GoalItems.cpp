/*
 * Clones the template item once for each block goal of a level and keeps the clones, so that the
 * next Show or Clean can destroy them. Goals of other types are skipped.
 */
#include "level/panels/GoalItems.h"

namespace simmer {

SIMMER_COMPONENT(GoalItems);

std::vector<BlockType> GoalItems::Show(const Level& level) {
  Clean();
  std::vector<BlockType> kinds;
  for (const auto& goal : level.goals) {
    const auto* blocks = goal->As<CollectBlockGoal>();
    if (!blocks) continue;
    const BlockType kind = boxesAlike && IsPlainBox(blocks->blockType) ? BlockType::Box1 : blocks->blockType;
    const Node& item = *items_.emplace_back(TargetItem->Clone());
    item.Get<Image>("Icon").SetSprite(fmt::format("Game/{}", KindName(kind)));
    if (const Node* amount = item.Find("Text")) amount->Get<Text>().SetText("{}", blocks->amount);
    kinds.push_back(kind);
  }
  return kinds;
}

void GoalItems::Clean() {
  // The list is emptied before the loop, so no item can be destroyed twice.
  for (Node* item : std::exchange(items_, {})) item->Destroy();
}

}  // namespace simmer
