#pragma once

#include "board/rules/Report.h"
#include "engine/time/Owner.h"

namespace simmer {

class GameScene;

/// Plays the steps of a move at the pace that the player can follow: the clear, then the settling.
class BoardMoves : public Owner {
 public:
  explicit BoardMoves(GameScene& scene) : scene_(scene) {}

  /// `cell` holds a colour block or a booster.
  void Tap(int cell);
  void Hammer(int cell);
  /// Several settling routines may run at once.
  void Settle() { StartRoutine(ApplyGravityAsync()); }
  /// Drops every move that is under way.
  void Stop();

  bool IsIdle() const { return !isEnterCooling && settling_ == 0; }

  /// A tap is being resolved, and the next has to wait.
  bool isEnterCooling = false;

 private:
  Routine DestroyBlock(int cell);
  Routine IE_DestoryBooster(int cell);
  Routine ApplyGravityAsync();

  void RefuseTap(int cell);
  void FinishMove(const rules::Report& report);
  void CheckForCollectables();

  GameScene& scene_;
  int settling_ = 0;
};

}  // namespace simmer
