/*
 * Takes a level from its built board to its outcome panel by listening to the board, the limit and
 * the award. `Prepare` resets things for a new board, `StartGame` sets the limit running, and a
 * settled board or an expired clock goes to `CheckEndGame`, which leads to `Win`, to an offer of
 * more moves or time, or back to play. A win with moves left passes through `EndAward`, whose
 * `OnFinished` opens the win popup. The scene's `gameFinished` and `currentlyAwardingBoosters`
 * flags keep a finished level from being judged again.
 */
#include "level/course/LevelCourse.h"

#include "board/GameScene.h"
#include "board/envelopes/Block_RedMgr.h"
#include "board/kit/KorvaneManager.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "level/entry/LevelEntry.h"
#include "level/menu/GameScense_Setting.h"
#include "level/mode/PBMainGameMgr.h"
#include "level/panels/Gamepanel_faild.h"
#include "level/panels/Gamepanel_noStep.h"
#include "level/panels/Gamepanel_win_pb.h"
#include "level/props/GetPropPanel.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/MainGameMgr.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(LevelCourse);

namespace {

constexpr float kEndGamePopupDelay = 0.75f;
constexpr int kSecondChanceMoves = 5;
constexpr std::string_view kNextLevelKey = "next_level";

int SelectedLevel() { return KorvaneManager::Instance().lastSelectedLevel; }

// Only a win of the newest level moves progress on: with 7 stored, winning 7 stores 8, while
// winning 3 again stores nothing and clears the flag. A stored value below 1 counts as 1.
void UnlockLevelAfter(int won) {
  const bool isNewest = std::max(Prefs().GetInt(kNextLevelKey), 1) == won;
  if (isNewest) Prefs().SetInt(kNextLevelKey, won + 1);
  KorvaneManager::Instance().unlockedNextLevel = isNewest;
}

void DismissPropOffer() {
  auto* offer = UIManager::Instance().GetBase<GetPropPanel>();
  if (offer && offer->IsShowing()) offer->Hide();
}

/// The scene is about to be left, and a panel opened now would outlive its level.
bool IsCurtainClosing() {
  const auto* curtain = UIManager::Instance().GetBase<LoadingPanel>();
  return curtain && curtain->IsShowing();
}

void GoOnToNextLevel(int stars) {
  MainGameMgr::Instance().Log_CompleteLevel(1);
  MainGameMgr::Instance().AddPlayingLevl(stars);
  LevelEntry::Reenter();
}

}  // namespace

LevelCourse& LevelCourse::Instance() { return *InstanceOf<LevelCourse>(); }

void LevelCourse::Awake() {
  InstanceOf<LevelCourse>() = this;
  scene_ = GameScene::Instance();
  scene_->OnBoardBuilt.Subscribe(*this, [this] { Prepare(); });
  scene_->OnMove.Subscribe(*this, [this](bool costsMove) { PerformMove(costsMove); });
  scene_->OnWrongTap.Subscribe(*this, [this] { limit->ApplyPenalty(); });
  scene_->OnScoreChanged.Subscribe(*this, [this](int score) { gameUi->SetScore(score); });
  scene_->OnScoreText.Subscribe(*this, [this](int score, Vec2 at) { gameUi->ShowScoreText(score, at); });
  scene_->OnSettled.Subscribe(*this, [this] { CheckEndGame(); });
  // The clock needs its own way to the check, since it can run out over a resting board, where no
  // settling would follow.
  limit->OnTimeUp.Subscribe(*this, [this] { CheckEndGame(); });
  award->OnFinished.Subscribe(*this, [this] { OpenWinPopup(); });
}

void LevelCourse::Prepare() {
  // An outcome popup still waiting out its delay belongs to the previous board and must not open
  // over the new one.
  StopRoutines();
  limit->Prepare(scene_->level);
  gameUi->Prepare(scene_->level);
}

void LevelCourse::StartGame() {
  PBMainGameMgr::Instance().CountLevel_Enter(SelectedLevel());
  // `limit` must already have been prepared for this level, because `Run` counts by the limit type
  // stored there.
  limit->Run(scene_->level.limit);
  gameUi->SetGoals(scene_->level.goals);
  scene_->gameStarted = true;
  PBMainGameMgr::Instance().CheckPlayingGuide();
}

void LevelCourse::PerformMove(bool updateLimits) {
  if (scene_->currentlyAwardingBoosters) return;
  if (updateLimits) limit->SpendMove();
  gameUi->goalUi->UpdateGoals(scene_->State());
}

void LevelCourse::CheckEndGame() {
  // Boards also settle after the level is decided and during the award; those must not decide it a
  // second time.
  if (scene_->currentlyAwardingBoosters || scene_->gameFinished) return;
  if (scene_->currentLimit == 0) EndGame();
  // Goals are tested before the losing path, so a last move that meets them still wins. The line
  // below is reached with `gameFinished` set only when the limit was found at 0 just above.
  if (scene_->Rules().AreGoalsComplete()) return Win();
  if (scene_->gameFinished) StartRoutine(OpenNoMovesOrTimePopupAsync());
}

void LevelCourse::EndGame() {
  UmengDisMgr::Instance().CountOnNumber("level_end", MainGameMgr::Instance().GetPlayingLevel());
  scene_->gameFinished = true;
  limit->StopClock();
}

void LevelCourse::Continue() {
  // Without this reset `CheckEndGame` would return at once for every later settling, and the
  // continued level could not end.
  scene_->gameFinished = false;
  limit->Run(limit->ExtraAmount(scene_->gameConfig));
}

void LevelCourse::RestartGame() {
  scene_->ResetLevelData();
  StartGame();
}

void LevelCourse::Win() {
  DismissPropOffer();
  scene_->isBanClickProp.Set(true);
  EndGame();
  UmengDisMgr::Instance().CountOnPeoples("xc_win", SelectedLevel());
  UnlockLevelAfter(scene_->level.id);
  // With 4 moves left the award runs and opens the popup when it finishes. With none left, or on a
  // timed level, the popup comes after a delay of 0.75 seconds instead.
  if (!limit->IsTimed() && scene_->currentLimit > 0) return award->Begin();
  StartRoutine(OpenWinPopupAsync());
}

Routine LevelCourse::OpenWinPopupAsync() {
  co_await Seconds(kEndGamePopupDelay);
  OpenWinPopup();
}

void LevelCourse::OpenWinPopup() {
  Log(">>>OpenWinPopup");
  GameScense_Setting::DismissLeaveQuestion();
  // The callback may come after the level has been left, so it holds a `Ref` and tests it before
  // use.
  const auto openPanel = [course = Ref(this)] {
    if (course) course->OpenWinPanel();
  };
  PBMainGameMgr::Instance().ShowHb("win_hb_video", "win_hb_close_int", "win_hb_half", openPanel, true);
}

void LevelCourse::OpenWinPanel() const {
  // The stars are worked out when the panel opens, so points that the award has added by then
  // count towards them.
  const int stars = scene_->level.StarsFor(scene_->State().score);
  UIManager::Instance().ShowPopUp<Gamepanel_win_pb>().SetTargetinfo(stars, SelectedLevel(),
                                                                    [stars] { GoOnToNextLevel(stars); });
}

// What is still falling or blasting may yet meet the goals.
Routine LevelCourse::OpenNoMovesOrTimePopupAsync() {
  co_await Seconds(kEndGamePopupDelay);
  // Besides a resting board, this waits for envelopes to be done with and for the curtain to be
  // gone, so that the panel does not open over either.
  co_await Until([this] {
    return scene_->IsAtRest() && Block_RedMgr::Instance().IsCompleteRed() && !IsCurtainClosing();
  });
  // `Win` does not look at `gameFinished`, so the late win goes through although the level was
  // already marked as ended.
  scene_->Rules().AreGoalsComplete() ? Win() : OpenNoMovesOrTimePopup();
}

void LevelCourse::OpenNoMovesOrTimePopup() {
  // Time runs on under these two, and they would stay up after the level is left.
  DismissPropOffer();
  GameScense_Setting::DismissLeaveQuestion();
  MainGameMgr::Instance().ShowMainGameUI();
  UmengDisMgr::Instance().CountOnNumber("step_lack_show", SelectedLevel());
  const Ref<Gamepanel_noStep> panel = UIManager::Instance().ShowPopUp<Gamepanel_noStep>();
  // `Continue` runs only while the panel is still showing, and the panel is hidden first, so a
  // second answer finds it closed and grants nothing more.
  const auto goOn = [course = Ref(this), panel] {
    // The answer may come after the player has given up.
    if (!course || !panel->IsShowing()) return;
    UmengDisMgr::Instance().CountOnPeoples("bs_lack_video", SelectedLevel());
    panel->Hide();
    course->Continue();
    UmengDisMgr::Instance().CountOnNumber("step_lack_get", SelectedLevel());
  };
  // `Continue` computes its grant from the same `ExtraAmount`, which keeps the offer shown and the
  // amount given alike.
  panel->SetOffer(scene_->level.limitType, limit->ExtraAmount(scene_->gameConfig));
  panel->AddListenToBtn(
      [course = Ref(this)] { course->OpenLosePopup(); },
      [goOn, panel] { ModelAdControl::Instance().ShowVideoAd({"bs_lack_video", panel->StillOpen()}, goOn); });
}

void LevelCourse::OpenLosePopup() {
  UmengDisMgr::Instance().CountOnPeoples("xc_failp", SelectedLevel());
  UmengDisMgr::Instance().CountOnNumber("xc_failu", SelectedLevel());
  const Ref<Gamepanel_faild> panel = UIManager::Instance().ShowPopUp<Gamepanel_faild>();
  const auto restart = [course = Ref(this), panel] {
    panel->Hide();
    course->RestartGame();
  };
  const auto leave = [] {
    GameControlMgr::Instance().ExitGame();
    UmengDisMgr::Instance().CountOnPeoples("xc_return", SelectedLevel());
  };
  // The extra moves are set before the restart so that they are in place when `StartGame` runs the
  // limit again.
  const auto restartWithMoreMoves = [restart] {
    MainGameMgr::Instance().GameAddSteps = kSecondChanceMoves;
    restart();
  };
  const auto replay = [restart] {
    restart();
    ModelAdControl::Instance().ShowInitAd("restart_half");
  };
  panel->AddListenToBtn(leave, restartWithMoreMoves, replay);
}

}  // namespace simmer
