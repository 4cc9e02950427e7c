#pragma once

#include "board/pieces/Block.h"

namespace simmer {

/// The shell, which shows its pearl between the hit that opens it and the next clear.
class ShellState : public Block {
 public:
  void Become(const rules::Piece& piece) override;
  void ShowState(const rules::Piece& piece) override { piece.IsOpenShell() ? Open() : Close(); }

  void Open();
  void Close();

  bool IsOpen = false;
  const Sprite* openSprite = nullptr;
  const Sprite* closedSprite = nullptr;

  SIMMER_BIND(Block, openSprite, closedSprite)
};

}  // namespace simmer
