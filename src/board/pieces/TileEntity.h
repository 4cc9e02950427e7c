#pragma once

#include "board/rules/Piece.h"
#include "engine/fx/Animator.h"
#include "engine/time/Tween.h"

namespace simmer {

/// How a piece looks and moves. Its node travels between cells, and the child "Body" squashes and shakes.
class TileEntity : public Component {
 public:
  /// Makes this pooled object stand for a piece of the rules.
  virtual void Become(const rules::Piece& piece) { id_ = piece.id; }
  /// Shows that the piece took a hit, or recovered from one, and is now as given.
  virtual void ShowState(const rules::Piece& /*piece*/) {}
  virtual void Spawn() { onSpawn(); }
  virtual void Explode() { onExplode(); }

  rules::PieceId Id() const { return id_; }
  Vec2 Position() const { return GetNode().Position(); }
  bool IsMoving() const { return move_.IsRunning(); }

  /// Falls to a point of the board and lands there. It shows only below the height `ceiling`.
  void FallTo(Vec2 place, float seconds, float ceiling);
  /// Flies in from wherever it is.
  void DealTo(Vec2 place, float seconds);
  /// Flies into another piece, even one that moves, and stays hidden there.
  void MergeInto(TileEntity& centre, float seconds);
  void ScaleIn(float seconds);
  /// Draws the piece over its neighbours, for as long as it is on the board.
  void Raise();

  Event<> onSpawn;
  Event<> onExplode;
  /// Knows the triggers "Falling", "NoMatches" and "Reset".
  Ref<Animator> Body;

  SIMMER_BIND(Component, Body)

 protected:
  void OnDisable() override;

 private:
  void Land() { Body->SetTrigger("Falling"); }

  rules::PieceId id_ = rules::kNoPiece;
  Tween move_;
  bool merging_ = false;
};

}  // namespace simmer
