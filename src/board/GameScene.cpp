/*
 * Runs a level scene: it loads the level, owns the rules' board and passes what happens there to
 * the view. A step changes the rules first and returns a report, Show plays the report's events,
 * and UpdateBlockUI redraws the previews and tells the listeners. Start builds its board through
 * ResetLevelData, the same path that a rebuild takes, so board, flags and running effects are
 * renewed together.
 */
#include "board/GameScene.h"

#include "board/effects/ColorBombEffectMgr.h"
#include "board/effects/LevelEffects.h"
#include "board/envelopes/Block_RedMgr.h"
#include "board/kit/FileUtils.h"
#include "board/kit/KorvaneManager.h"
#include "board/kit/SoundManager.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/core/Error.h"
#include "engine/input/InputState.h"

namespace simmer {
namespace {

// The camera size is the straight line through these two (aspect, size) points.
constexpr Vec2 kReferenceView{0.5622189f, 6.6f};
constexpr Vec2 kTallView{0.46875f, 8};
constexpr Key kRefreshKey{'u'};

}  // namespace

SIMMER_COMPONENT(GameScene);

// The slot is filled in Start; until then the component has to be searched for in the scene.
GameScene* GameScene::Existing() {
  GameScene* known = InstanceOf<GameScene>();
  return known ? known : Scenes().FindFirst<GameScene>();
}

GameScene& GameScene::Instance() {
  GameScene* scene = Existing();
  if (!scene) throw EngineError("no level scene is loaded");
  return *scene;
}

void GameScene::Start() {
  InstanceOf<GameScene>() = this;
  UmengDisMgr::Instance().CountOnPeoples("FirstEnterLoadingsuccess");
  gameConfig = FileUtils::LoadJsonFile<GameConfiguration>(kGameConfigurationPath);
  // The manager is asked once, at the start; a reset builds from `level` again.
  level = FileUtils::LoadLevel(KorvaneManager::Instance().lastSelectedLevel);

  view->OnPieceCreated.Subscribe(*this, [this](TileEntity& piece) { OfferEnvelope(piece); });
  ResetLevelData();
  view->CreateBackgroundTiles(level);
  purchasableBoosters->SetPurchasableBoostersData();
  SoundManager::Instance().AddSounds(gameSounds);
  ModelAdControl::Instance().ShowBanner("banner");
}

void GameScene::Update() {
  if (!HasBoard()) return;
  FitCameras();
  if (Input().KeyPressed(kRefreshKey)) UpdateBlockUI();
  taps.Update();
}

void GameScene::OnDestroy() {
  // The registry may be gone already when the scene is torn down; then there is nothing to remove.
  if (SoundManager* sounds = SoundManager::Existing()) sounds->RemoveSounds(gameSounds);
}

rules::Board& GameScene::Rules() {
  if (!board_) throw EngineError("the level's board is not built");
  return *board_;
}

// Activity ends first, because a routine left running would go on against the new board. Emplacing
// destroys the old board, so nothing taken from inside it may be kept across a reset. OnBoardBuilt
// comes before the refresh, so its listeners have had their turn when OnRefreshed is raised.
void GameScene::ResetLevelData() {
  EndActivity();
  gameStarted = gameFinished = currentlyAwardingBoosters = false;
  board_.emplace(level, gameConfig, Chance().Range(0, std::numeric_limits<int>::max()));
  view->Build(board_->Cells());
  FitCameras();
  OnBoardBuilt();
  UpdateBlockUI();
}

void GameScene::EndActivity() {
  moves.Stop();
  hint.HideTip();
  taps.Reset();
  // Released here, since a combination stopped midway may not get to release it.
  isBanClickProp.Set(false);
  ColorBombEffectMgr::Instance().RemoveAll();
  LevelEffects::Instance().RecycleAll();
}

void GameScene::FitCameras() {
  for (Camera* camera : cameras) camera->SetOrthographicSize(GetCamerOrtiographicSize());
}

// At an aspect of 0.5 the line gives about 7.53. Narrower screens get a larger size, which keeps
// half the visible width nearly constant: 6.6 at 0.562 shows 3.71 units, and 8 at 0.469 shows
// 3.75.
float GameScene::GetCamerOrtiographicSize() {
  const float aspect = ScreenSize().x / ScreenSize().y;
  return Lerp(kReferenceView.y, kTallView.y, (aspect - kReferenceView.x) / (kTallView.x - kReferenceView.x));
}

void GameScene::OfferEnvelope(TileEntity& piece) const {
  // A piece created while the index is 0 or 1 gets no envelope.
  if (taps.ClickBlockIndex() > 1) Block_RedMgr::Instance().CreatRed(piece.GetNode());
}

void GameScene::Show(const rules::Report& report) {
  for (const rules::Event& event : report.events) view->Show(event);
}

TileEntity* GameScene::PieceOf(rules::PieceId id) const { return view->Find(id); }

Vec2 GameScene::CellPosition(int cell) const { return view->CellPosition(cell); }

void GameScene::UpdateBlockUI() {
  view->CheckCombinBlock(Rules());
  OnRefreshed();
}

void GameScene::UpdateScore(int score) {
  Rules().AddScore(score);
  OnScoreChanged(State().score);
}

void GameScene::HitWithHammer(int cell) { moves.Hammer(cell); }

void GameScene::RandomRegenerteLevel() {
  Show(Rules().Reshuffle());
  UpdateBlockUI();
}

// Neither settles the board nor redraws the previews; both are left to the caller.
int GameScene::DestroyBooster(rules::PieceRef booster) {
  const rules::Report report = Rules().DestroyBooster(booster);
  Show(report);
  return report.score;
}

bool GameScene::IsAtRest() const { return HasBoard() && moves.IsIdle() && !view->IsMoving(); }

void GameScene::FadeInInGameBoosterOverlay() { boosterOverlay->FadeIn(); }

void GameScene::FadeOutInGameBoosterOverlay() { boosterOverlay->FadeOut(); }

void GameScene::OnSettingsButtonPressed() {
  HasPopup() ? CloseCurrentPopup() : OpenPopup("Popups/InGameSettingsPopup");
}

}  // namespace simmer
