#pragma once

#include <map>

#include "foundation/Singlton.h"

namespace simmer {

/// The way from the restaurant into a level, and back.
class GameControlMgr : public Singlton<GameControlMgr> {
 public:
  using EndAction = std::function<void(bool isWin)>;

  /// Enters the playing level, after a dialog when the queue or the food stock is full.
  void OnEnterGame();
  /// The same, for a caller who wants GameEndState to tell it how that level ended.
  void OnEnterGame(int level, EndAction isWin);
  void ShowEnterGamePanel();
  /// The entry from a level map, which the scene must have as "LevelScene".
  void OnEnterGameOnLevelScense(int numLevel);

  void GameEndState(bool isWin) { GameEndState(NowPlayingLevel, isWin); }
  void GameEndState(int level, bool isWin);

  /// Leaves the level for the restaurant, by way of the scene "NullGame", unless it is already being left.
  void ExitGame();

  int NowPlayingLevel = 0;

 private:
  std::map<int, EndAction> mDic_gameEndAction;
};

}  // namespace simmer
