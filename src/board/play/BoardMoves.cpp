/*
 * Plays each move as a routine: the rules work out a report, the scene shows it, the score and
 * move events go out, and gravity follows. After the fall, collectables may be cleared, which
 * starts another settling, so the chain goes on until nothing is collected. isEnterCooling marks a
 * tap being resolved and settling_ counts the gravity routines under way; the board is idle only
 * when both are clear.
 */
#include "board/play/BoardMoves.h"

#include "board/GameScene.h"
#include "board/effects/LevelEffects.h"
#include "board/envelopes/Block_RedMgr.h"
#include "board/play/BoardView.h"
#include "board/play/BoosterRun.h"
#include "engine/core/Log.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

constexpr float kSecondsBeforeFall = 0.1f;
constexpr float kSecondsAfterFall = 0.5f;
constexpr float kMergeFlashSeconds = 1;

}  // namespace

void BoardMoves::Tap(int cell) {
  // Set before the routine starts, because one that never waits, as for a refused tap, may clear
  // the flag before StartRoutine returns.
  isEnterCooling = true;
  StartRoutine(scene_.Rules().Cells()[cell].isBooster ? IE_DestoryBooster(cell) : DestroyBlock(cell));
}

void BoardMoves::Stop() {
  StopJobs();
  // Dropped routines never reach the lines that clear the flag and lower the count, so both are
  // reset here. Otherwise IsIdle would stay false.
  isEnterCooling = false;
  settling_ = 0;
}

// An empty group is refused. A group whose size can combine is merged on screen and then cleared;
// any other is cleared at once.
Routine BoardMoves::DestroyBlock(int cell) {
  const rules::PieceList group = scene_.Rules().Cells().GetMatches(cell);
  if (group.empty()) {
    RefuseTap(cell);
  } else if (scene_.gameConfig.GetCanCombinType(static_cast<int>(group.size()))) {
    MusicManager::Instance().PlaySFX("merge_props_sfx");
    scene_.view->CombinAnimation(group);
    // The rules keep the group until the merge has played, so its pieces are not released in
    // mid-flight.
    co_await Seconds(BoardView::kMergeSeconds);
    FinishMove(scene_.Rules().ClearGroup(group));
    LevelEffects::Instance().Play("effect_jieduanfenshu02", scene_.view->GetNode().Position(),
                                  kMergeFlashSeconds);
  } else {
    MusicManager::Instance().PlaySFX("block_destroy_sfx");
    FinishMove(scene_.Rules().ClearGroup(group));
  }
  isEnterCooling = false;
}

// A refused tap reports no move and starts no settling, as it skips FinishMove.
void BoardMoves::RefuseTap(int cell) {
  scene_.PieceOf(scene_.Rules().Cells()[cell].id)->Body->SetTrigger("NoMatches");
  MusicManager::Instance().PlaySFX("block_wrong_sfx");
  scene_.OnWrongTap();
}

Routine BoardMoves::IE_DestoryBooster(int cell) {
  Log("IE_DestoryBooster:{}", scene_.Rules().Cells()[cell].Name());
  BoosterRun run(scene_, cell);
  co_await run.Play();
  FinishMove(run.Finish());
  isEnterCooling = false;
  // A level that was won meanwhile goes on holding the props.
  if (!scene_.gameFinished || !scene_.Rules().AreGoalsComplete()) scene_.isBanClickProp.Set(false);
}

void BoardMoves::FinishMove(const rules::Report& report) {
  scene_.Show(report);
  // A report without a cell has no place for the score text, but the total is still sent out.
  if (report.cell != rules::kNoCell) scene_.OnScoreText(report.score, scene_.CellPosition(report.cell));
  scene_.OnScoreChanged(scene_.State().score);
  // True marks the move of a tap; Hammer and CheckForCollectables pass false.
  scene_.OnMove(true);
  Settle();
}

// Leaves isEnterCooling alone, so a hammer blow makes the board busy only through its settling.
void BoardMoves::Hammer(int cell) {
  if (scene_.Rules().Cells()[cell].IsColorBlock()) MusicManager::Instance().PlaySFX("block_destroy_sfx");
  scene_.view->ShowHammer(cell);
  scene_.Show(scene_.Rules().Hammer(cell));
  scene_.OnMove(false);
  Settle();
}

Routine BoardMoves::ApplyGravityAsync() {
  // The count rises before the first wait and falls after the last one, so the board is not idle
  // in between.
  ++settling_;
  co_await Seconds(kSecondsBeforeFall);
  scene_.Show(scene_.Rules().ApplyGravity());
  co_await Seconds(kSecondsAfterFall);
  // Called while this routine is still counted, since it may start another settling.
  CheckForCollectables();
  co_await Until([] { return Block_RedMgr::Instance().IsCompleteRed(); });
  --settling_;
  scene_.OnSettled();
  scene_.UpdateBlockUI();
}

void BoardMoves::CheckForCollectables() {
  const rules::Report report = scene_.Rules().CheckForCollectables();
  // Nothing collected ends the chain: no events go out and no new settling starts.
  if (report.events.empty()) return;
  for (const rules::Event& collected : report.events) {
    scene_.OnScoreText(rules::Board::kCollectableScore, scene_.CellPosition(collected.cell));
  }
  scene_.Show(report);
  scene_.OnScoreChanged(scene_.State().score);
  scene_.OnMove(false);
  Settle();
}

}  // namespace simmer
