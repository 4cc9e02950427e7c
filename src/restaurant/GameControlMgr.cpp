#include "restaurant/GameControlMgr.h"

#include "foundation/IDebug.h"

namespace simmer {

void GameControlMgr::OnEnterGame() { ShowEnterGamePanel(); }

void GameControlMgr::OnEnterGame(int level, EndAction isWin) {
  mDic_gameEndAction[level] = std::move(isWin);
  NowPlayingLevel = level;
  OnEnterGame();
}

void GameControlMgr::ShowEnterGamePanel() {}

void GameControlMgr::OnEnterGameOnLevelScense(int) {}

void GameControlMgr::GameEndState(int level, bool isWin) {
  IDebug::Log(fmt::format("{}:{}", NowPlayingLevel, isWin));
  const auto stored = mDic_gameEndAction.find(level);
  if (level == 0 || stored == mDic_gameEndAction.end()) return;
  if (const EndAction action = stored->second) action(isWin);
  NowPlayingLevel = 0;
}

void GameControlMgr::ExitGame() {}

}  // namespace simmer
