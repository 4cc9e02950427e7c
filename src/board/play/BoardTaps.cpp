/*
 * Checks in each frame whether the board may take a press, and gives it to the booster being
 * placed, the armed prop or normal play, in that order. A press that is taken ends the hint before
 * it is handed on. Play passes a tap to the moves only if both the rules and the filter accept the
 * piece.
 */
#include "board/play/BoardTaps.h"

#include "board/GameScene.h"
#include "engine/input/InputState.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

bool BoardTaps::IsOpen() const {
  if (!scene_.gameStarted || scene_.gameFinished || scene_.currentlyAwardingBoosters) return false;
  if (scene_.moves.isEnterCooling || scene_.HasPopup()) return false;
  if (MainGameMgr::Instance().GameScenseBanClickBlock()) return false;
  return std::ranges::none_of(bans, [](const auto& isBanned) { return isBanned(); });
}

void BoardTaps::Update() {
  if (!IsOpen()) return;
  // Idle time does not run while a booster or a prop waits for its cell.
  if (!boosterMode && !isCleanTile) scene_.hint.PassIdleTime(DeltaTime());
  if (!Input().Pressed() || Input().PressedOnButton()) return;
  ++pressesTaken_;
  scene_.hint.HideTip();
  const int cell = PressedCell();
  // A booster and a prop are also told of a press that hit no piece, as kNoCell; only normal play
  // drops it here.
  if (boosterMode) return scene_.purchasableBoosters->Place(cell);
  if (isCleanTile) return UseProp(cell);
  if (cell != rules::kNoCell) Play(cell);
}

void BoardTaps::Reset() {
  // Tested before the flags are cleared, as they alone tell whether something was armed.
  if (isCleanTile || boosterMode) scene_.FadeOutInGameBoosterOverlay();
  isCleanTile = boosterMode = false;
}

int BoardTaps::PressedCell() const {
  const TileEntity* piece = scene_.view->PieceAt(scene_.mainCamera->ScreenToWorld(Input().Position()));
  // Looks the piece up by id, not by where it was pressed, so one in mid-fall answers for the cell
  // that the rules give it.
  return piece ? scene_.Rules().Cells().Find({piece->Id(), 0}) : rules::kNoCell;
}

void BoardTaps::Play(int cell) {
  const rules::Grid& cells = scene_.Rules().Cells();
  if (!cells.TakesTaps(cell)) return;
  if (filter && !filter(scene_.PieceOf(cells[cell].id)->GetNode())) return;
  // Comes after both refusals, so ignored taps do not count, while one that finds no group does.
  ++clickBlockIndex_;
  scene_.moves.Tap(cell);
}

void BoardTaps::UseProp(int cell) {
  // Listeners run while isCleanTile is still set; a prop armed by one of them would be disarmed on
  // the next line.
  OnPropTap(cell);
  isCleanTile = false;
  scene_.FadeOutInGameBoosterOverlay();
}

}  // namespace simmer
