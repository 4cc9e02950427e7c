/*
 * Keeps IsOpen, the icon and the body's animation in step. A piece fresh from the pool starts
 * closed with no animation, while Open and Close swap the icon and fire a trigger.
 */
#include "board/pieces/ShellState.h"

namespace simmer {

SIMMER_COMPONENT(ShellState);

void ShellState::Become(const rules::Piece& piece) {
  Block::Become(piece);
  IsOpen = false;
  Icon->SetSprite(closedSprite);
}

void ShellState::Open() {
  IsOpen = true;
  SwapIcon(openSprite);
  Body->SetTrigger("effect_beikedonghua01");
}

void ShellState::Close() {
  IsOpen = false;
  SwapIcon(closedSprite);
  Body->SetTrigger("effect_beikedonghua02");
}

}  // namespace simmer
