#pragma once

#include <vector>

#include "Design.h"
#include "board/rules/Chance.h"

namespace simmer::levels {

/// Dresses a pattern as one level: picks its colours, what its marks stand for, and its goals.
class Composer {
 public:
  /// The same number and attempt always give the same design.
  Composer(const Design& pattern, int number, int attempt);

  Design Compose();

 private:
  void ChooseColors();
  void CastObstacles();
  /// An obstacle that the player has met, that the board lacks so far, and that suits so many cells.
  char PickObstacle(int cells);
  void Cast(char role, char obstacle);
  void CastAccent();
  void PlaceBoosters();
  void AddFlowers();
  void AddColorGoals();
  void PlaceOpeningGroup();

  bool HasRoomForGoal() const;
  int Count(char mark) const;
  void Replace(char mark, char by);
  int Between(int least, int most) { return least + chance_.Below(most - least + 1); }

  Design design_;
  rules::Chance chance_;
  int goalBudget_ = 0;
};

}  // namespace simmer::levels
