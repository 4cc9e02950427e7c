#pragma once

#include "board/pieces/GamePools.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

/// Puts a red envelope on one piece of a level, and opens it when that piece leaves the board.
class Block_RedMgr : public MonoSingleton<Block_RedMgr> {
 public:
  /// Offers a new piece the envelope, of which a level scene has one.
  void CreatRed(Node& piece);
  /// A piece went back to its pool.
  void CheckIsHaveRed(const Node& piece);
  /// Takes the envelope off the board unopened.
  void RecycleAllRed();

  /// False from the clearing of the envelope's piece until its popups have closed.
  bool IsCompleteRed() const { return isCompleteRed_; }
  /// The piece that carries the envelope, or null.
  Node* Carrier() const { return carrier_; }

  Ref<GamePools> gamePools;

  SIMMER_BIND(Component, gamePools)

 private:
  void Awake() override;
  void LateUpdate() override;
  void Open();

  Ref<Node> carrier_;
  Ref<Node> icon_;
  bool isCreat_ = false;
  bool isCompleteRed_ = true;
};

}  // namespace simmer
