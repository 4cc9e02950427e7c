#pragma once

#include "board/kit/BaseScene.h"
#include "board/play/BoardHint.h"
#include "board/play/BoardMoves.h"
#include "board/play/BoardTaps.h"
#include "board/play/BoardView.h"
#include "board/play/BoosterOverlay.h"
#include "board/rules/Board.h"
#include "board/shop/PurchasableBoosters.h"
#include "engine/scene/Camera.h"
#include "engine/time/Observable.h"

namespace simmer {

/// The controller of the level scene: a front over the parts of the board, and the place where the level's
/// course and its props meet them. See docs/board.md.
class GameScene : public BaseScene {
 public:
  /// The controller of the loaded level scene, also while that is still waking; null in any other scene.
  static GameScene* Existing();
  /// As Existing, but its absence is an engine error.
  static GameScene& Instance();

  /// False until the scene has started, and for good when its level could not be read.
  bool HasBoard() const { return board_.has_value(); }
  /// The board in play. Whoever takes one of its steps hands the report to Show.
  rules::Board& Rules();
  const GameState& State() { return Rules().State(); }
  /// Animates what a step of the rules did. A report may be held back and shown later.
  void Show(const rules::Report& report);
  /// A piece that is on show, or null.
  TileEntity* PieceOf(rules::PieceId id) const;
  /// The centre of a cell, in the world.
  Vec2 CellPosition(int cell) const;

  /// Builds the board afresh from `level`, and ends all that was going on on the old one.
  void ResetLevelData();
  /// Starts a settling routine: fall, refill, collect, wait for the envelope, OnSettled, UpdateBlockUI.
  void ApplyGravityAsync() { moves.Settle(); }
  /// Redraws the booster previews and raises OnRefreshed.
  void UpdateBlockUI();
  void UpdateScore(int score);
  /// The hammer: one hit, the goals redrawn, and the board settles.
  void HitWithHammer(int cell);
  /// The dice: new pieces for all colour blocks.
  void RandomRegenerteLevel();
  /// The award's blast, without a chain. Returns its points, which are the caller's to add.
  int DestroyBooster(rules::PieceRef booster);

  /// No tap is being resolved, no settling routine runs and no piece moves.
  bool IsAtRest() const;
  void FadeInInGameBoosterOverlay();
  void FadeOutInGameBoosterOverlay();
  /// Opens the kit's settings popup, or closes the popup on top.
  void OnSettingsButtonPressed();

  /// Half the height that the level's cameras show, in world units.
  static float GetCamerOrtiographicSize();

  Level level;
  GameConfiguration gameConfig;

  /// Taps are taken only between the start and the finish, and not during the award. A rebuild clears all.
  bool gameStarted = false;
  bool gameFinished = false;
  bool currentlyAwardingBoosters = false;
  /// Moves or seconds left; the course keeps it.
  int currentLimit = 0;
  /// Holds the props bar: true while a combination resolves, and once the level is won.
  Observable<bool> isBanClickProp;

  /// The board was built or rebuilt, and its score is 0.
  Event<> OnBoardBuilt;
  /// Pieces were cleared, so the goals may have changed. True when that costs a move.
  Event<bool> OnMove;
  /// A block without a group was tapped.
  Event<> OnWrongTap;
  /// The new total.
  Event<int> OnScoreChanged;
  /// Points were won at that place in the world: the moment of the floating "+N".
  Event<int, Vec2> OnScoreText;
  /// A settling routine is through and no envelope is pending: the moment of the end check.
  Event<> OnSettled;
  /// The previews were redrawn: the moment of the booster guides.
  Event<> OnRefreshed;

  BoardTaps taps{*this};
  BoardMoves moves{*this};
  BoardHint hint{*this};

  Ref<BoardView> view;
  Ref<Camera> mainCamera;
  /// The cameras that show the board's part of the world.
  std::vector<Ref<Camera>> cameras;
  Ref<BoosterOverlay> boosterOverlay;
  Ref<PurchasableBoosters> purchasableBoosters;
  /// The cues that are registered with the kit's sound registry while the scene lives.
  std::vector<std::string> gameSounds;

  SIMMER_BIND(BaseScene, view, mainCamera, cameras, boosterOverlay, purchasableBoosters, gameSounds)

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void EndActivity();
  void FitCameras();
  void OfferEnvelope(TileEntity& piece) const;

  std::optional<rules::Board> board_;
};

}  // namespace simmer
