/*
 * Brings up the main game UI with the panel, reports the loss and ends the level's stopwatch run
 * as not won. The opener passes its actions through AddListenToBtn, and the buttons run them.
 */
#include "level/panels/Gamepanel_faild.h"

#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "level/mode/PBMainGameMgr.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_faild);

void Gamepanel_faild::Start() {
  AddOverrideListen(*ReplayBtn_Button, [this] { ReplayBtn_Button_Logic(); });
  AddOverrideListen(*exitBtn_Button, [this] { exitBtn_Button_Logic(); });
}

void Gamepanel_faild::Show() {
  MainGameMgr::Instance().ShowMainGameUI();
  UIBase::Show();
  // The level is read once, so that both events and the stopwatch name the same one.
  const int level = KorvaneManager::Instance().lastSelectedLevel;
  UmengDisMgr::Instance().CountOnPeoples("level_failp", level);
  UmengDisMgr::Instance().CountOnNumber("level_failu", level);
  PBMainGameMgr::Instance().CountLevel_Eixt(level, false);
}

void Gamepanel_faild::AddListenToBtn(Action clickClose, Action clickVideo, Action clickReplay) {
  mCallback_close = std::move(clickClose);
  mCallback_video = std::move(clickVideo);
  mCallback_replay = std::move(clickReplay);
}

void Gamepanel_faild::VidebBtn_Button_Logic() { RunAction(mCallback_video); }

// Hides before it runs the action, so the action starts with the panel gone. Replay, in contrast,
// leaves the panel up for its action to deal with.
void Gamepanel_faild::exitBtn_Button_Logic() {
  Hide();
  RunAction(mCallback_close);
}

void Gamepanel_faild::ReplayBtn_Button_Logic() { RunAction(mCallback_replay); }

}  // namespace simmer
