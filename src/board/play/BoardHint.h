#pragma once

#include "board/rules/Piece.h"
#include "engine/core/Math.h"

namespace simmer {

class GameScene;

/// Points out a group when the player has been idle for a while.
class BoardHint {
 public:
  static constexpr float timeBetweenMatchSuggestions = 5;
  static constexpr Color mTipColor{150 / 255.f, 150 / 255.f, 1, 1};

  explicit BoardHint(GameScene& scene) : scene_(scene) {}

  void PassIdleTime(float seconds);
  void HighlightRandomMatch();
  /// Ends the hint and starts the idle time anew.
  void HideTip();

  const rules::PieceList& SuggestedMatchBlocks() const { return suggestedMatchBlocks_; }

 private:
  GameScene& scene_;
  float accTime_ = 0;
  rules::PieceList suggestedMatchBlocks_;
};

}  // namespace simmer
