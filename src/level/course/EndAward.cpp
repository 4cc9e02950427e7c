/*
 * Spends a won level's leftover moves: after a banner, one ray for each chosen piece flies out and
 * turns it into a rocket, then the boosters on the board are set off and the board falls.
 * `AwardBoosters` runs this as one routine and waits on `raysInFlight_`, which `ShootRay` raises
 * and its landing callback lowers. The routine's end and a player's tap both lead to `Finish`,
 * which raises `OnFinished`.
 */
#include "level/course/EndAward.h"

#include "board/GameScene.h"
#include "board/effects/GameBoosterEffect.h"
#include "board/kit/KorvaneManager.h"
#include "board/kit/SoundManager.h"
#include "bridge/host/AndroidApiExtension.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "level/menu/GameScense_Setting.h"
#include "ui/UIExtension.h"
#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(EndAward);

namespace {

constexpr float kSecondsBeforeBanner = 1;
constexpr float kBannerSeconds = 1;
constexpr float kBannerScaleSeconds = 0.5f;
constexpr float kSkipTipFadeSeconds = 1;
constexpr float kStepSeconds = 0.05f;
constexpr float kSecondsAfterBlasts = 0.3f;
constexpr float kSecondsAfterFall = 0.5f;
constexpr float kRaySpeed = 7;
constexpr int kRayScore = 500;
constexpr int kLateRayScore = 100;

// Reports a win of level 1 with few moves to spare: 19 moves left are reported, 20 are not.
void ReportFirstWin(int movesLeft) {
  constexpr int kManyMovesLeft = 20;
  constexpr int kFirstWinEvent = 4;
  if (KorvaneManager::Instance().lastSelectedLevel != 1 || movesLeft >= kManyMovesLeft) return;
  AndroidApiExtension::CallAndroidFunc("EventTo5", {kFirstWinEvent});
}

}  // namespace

void EndAward::Awake() {
  scene_ = GameScene::Instance();
  HideCanvasGroup(SkipEndTip);
}

void EndAward::Begin() {
  ReportFirstWin(scene_->currentLimit);
  award_ = StartRoutine(AwardBoosters());
}

Routine EndAward::AwardBoosters() {
  co_await Seconds(kSecondsBeforeBanner);
  co_await ShowPassTip();
  GameScense_Setting::DismissLeaveQuestion();
  co_await Until([this] { return scene_->IsAtRest(); });
  AllowSkip();
  // From here `LevelCourse` ignores moves and settled boards, so the blasts are not taken for the
  // player's own play.
  scene_->currentlyAwardingBoosters = true;

  // The pieces are chosen once, before the loop, because each `ShootRay` lowers `currentLimit`.
  const rules::PieceList chosen = scene_->Rules().ChooseAwardPieces(scene_->currentLimit);
  int pendingScore = 0;
  for (const rules::PieceRef piece : chosen) {
    ShootRay(piece);
    pendingScore += kLateRayScore;
    co_await Seconds(kStepSeconds);
  }
  // A rocket is created only when its ray lands, so boosters gathered earlier would miss those
  // still on their way.
  co_await Until([this] { return raysInFlight_ == 0; });

  const rules::PieceList boosters = scene_->Rules().Cells().Boosters();
  for (const rules::PieceRef booster : boosters) {
    pendingScore += scene_->DestroyBooster(booster);
    co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kSecondsAfterBlasts);
  scene_->Show(scene_->Rules().RecoverShellState());
  scene_->UpdateScore(pendingScore);
  scene_->ApplyGravityAsync();
  co_await Seconds(kSecondsAfterFall);
  Finish();
}

Routine EndAward::ShowPassTip() {
  PassLevelTip->SetActive(true);
  PassLevelTip->SetScale(0);
  tween::Scale(*PassLevelTip, 1, kBannerScaleSeconds).Eased(Ease::OutBack);
  co_await Seconds(kBannerSeconds);
  MusicManager::Instance().PlaySFX("level_completed_sfx");
  co_await tween::Scale(*PassLevelTip, 0, kBannerScaleSeconds).Eased(Ease::InBack);
  PassLevelTip->SetActive(false);
}

void EndAward::AllowSkip() {
  tween::Fade(*SkipEndTip, 1, kSkipTipFadeSeconds);
  skipListener_ = EveryFrame([this] {
    if (Input().AnyPressed()) Finish();
  });
}

// The piece leaves the rules at once, but stays in sight until the ray lands, which it does even after a
// skip.
void EndAward::ShootRay(rules::PieceRef piece) {
  ++raysInFlight_;
  limit->SpendMove();
  scene_->UpdateScore(kRayScore);
  const rules::Report lifted = scene_->Rules().Lift(piece);
  const Vec2 target = scene_->CellPosition(lifted.cell);
  // The flight time comes back from the effect and sets when the landing callback runs.
  const float seconds =
      GameBoosterEffect::ShowLiuguang(MovesOrTime->Position(), target, kRaySpeed, Ease::Linear);
  MusicManager::Instance().PlaySFX("ray_sfx");
  After(seconds, [this, lifted] {
    --raysInFlight_;
    scene_->Show(lifted);
    scene_->Show(scene_->Rules().CreateRocket(lifted.cell));
    SoundManager::Instance().PlaySound("BoosterAward");
  });
}

void EndAward::Finish() {
  Log("终止结算");
  // The listener and the routine are both stopped before the event is raised, or the one that did
  // not lead here could call `Finish` again.
  skipListener_.Stop();
  award_.Stop();
  // A tap may come during the one-second fade-in, which would otherwise go on and bring the tip
  // back.
  SkipEndTip->StopTweens();
  HideCanvasGroup(SkipEndTip);
  OnFinished();
}

}  // namespace simmer
