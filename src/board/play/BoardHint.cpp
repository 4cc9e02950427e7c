/*
 * Adds up idle time and, when the interval is reached, asks the rules for a group and highlights
 * its blocks. The list of suggested blocks doubles as the sign that a hint is showing: while it
 * holds any, no other is sought, and HideTip empties it.
 */
#include "board/play/BoardHint.h"

#include "board/GameScene.h"
#include "board/pieces/Block.h"

namespace simmer {

void BoardHint::PassIdleTime(float seconds) {
  accTime_ += seconds;
  if (accTime_ < timeBetweenMatchSuggestions) return;
  accTime_ = 0;
  HighlightRandomMatch();
}

void BoardHint::HighlightRandomMatch() {
  if (!suggestedMatchBlocks_.empty()) return;
  // An empty answer leaves the list empty, so the search is repeated after another interval.
  suggestedMatchBlocks_ = scene_.Rules().FindHint();
  for (const rules::PieceRef block : suggestedMatchBlocks_) {
    scene_.PieceOf(block.id)->GetNode().Get<Block>().ShowHint(mTipColor);
  }
}

void BoardHint::HideTip() {
  accTime_ = 0;
  for (const rules::PieceRef block : std::exchange(suggestedMatchBlocks_, {})) {
    // A suggested piece may have left the board since, and is then skipped.
    if (TileEntity* piece = scene_.PieceOf(block.id)) piece->Body->SetTrigger("Reset");
  }
}

}  // namespace simmer
