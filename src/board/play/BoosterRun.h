#pragma once

#include "board/pieces/TileEntity.h"
#include "board/rules/Blast.h"

namespace simmer {

class GameScene;

/// The show of one tapped booster, alone or combined: its wind-up, then its targets going one by one.
class BoosterRun {
 public:
  BoosterRun(GameScene& scene, int cell);

  /// Runs until the last target is gone.
  Routine Play();
  /// Scores the move.
  rules::Report Finish() { return blast_.Finish(); }

 private:
  Routine Combine();
  Routine LinkTargets();
  Routine ConvertColor();
  Routine Convert(int index);
  Routine JoinColorBombs();
  void ShowCombinedBlast();

  /// Puts the spinning colour bomb, and its glow, in place of the tapped booster.
  void Charge(int colorIndex, float scale);
  void Discharge(float shrinkSeconds, float glowSeconds);
  Vec2 Origin() const;

  GameScene& scene_;
  rules::Blast blast_;
  Ref<TileEntity> tapped_;
  Ref<Node> orb_;
  Ref<Node> glow_;
};

}  // namespace simmer
