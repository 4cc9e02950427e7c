#pragma once

#include "level/course/EndAward.h"
#include "level/course/LevelLimit.h"
#include "level/hud/GameUi.h"

namespace simmer {

/// The course of one level: it follows the board's moves from the start to the panels of the outcome.
class LevelCourse : public Component {
 public:
  /// The course of the loaded level scene; its absence is an engine error.
  static LevelCourse& Instance();

  void StartGame();
  /// After every clear; `updateLimits` says whether it cost a move.
  void PerformMove(bool updateLimits);
  /// After the board has settled, and when the time has run out.
  void CheckEndGame();
  void EndGame();
  /// Goes on with extra moves or time after the limit ran out.
  void Continue();
  /// Plays the same level again from a new board.
  void RestartGame();

  Ref<GameUi> gameUi;
  Ref<LevelLimit> limit;
  Ref<EndAward> award;

  SIMMER_BIND(Component, gameUi, limit, award)

 private:
  void Awake() override;
  void Prepare();
  void Win();
  Routine OpenWinPopupAsync();
  void OpenWinPopup();
  void OpenWinPanel() const;
  Routine OpenNoMovesOrTimePopupAsync();
  void OpenNoMovesOrTimePopup();
  void OpenLosePopup();

  Ref<GameScene> scene_;
};

}  // namespace simmer
