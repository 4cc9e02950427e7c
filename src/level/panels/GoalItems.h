#pragma once

#include "board/rules/Level.h"
#include "engine/Widgets.h"

namespace simmer {

/// A panel's row of the blocks that a level collects. Each item has a picture "Icon", and may have a "Text"
/// for the amount.
class GoalItems : public Component {
 public:
  /// Returns the kinds on show.
  std::vector<BlockType> Show(const Level& level);
  void Clean();

  Ref<Node> TargetItem;
  /// Shows boxes of every strength as the weakest.
  bool boxesAlike = false;

  SIMMER_BIND(Component, TargetItem, boxesAlike)

 private:
  std::vector<Ref<Node>> items_;
};

}  // namespace simmer
