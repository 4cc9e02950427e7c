#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Whether the game is in the foreground, from first use on.
class ListenGameRunState : public Singlton<ListenGameRunState> {
 public:
  ListenGameRunState() : foreground_(!App::Current().IsPaused()) {
    App::Current().OnPause.Subscribe(*this, [this](bool paused) { foreground_.Set(!paused); });
  }

  static void AutoInit() { Instance(); }
  static const Observable<bool>& GameStatue_RunForward() { return Instance().foreground_; }

 private:
  Observable<bool> foreground_;
};

/// A flag that stays false for as long as there is a game to read it. To hear the end, use App::OnQuit.
class ListenGameBeDestroy : public Singlton<ListenGameBeDestroy> {
 public:
  static void AutoInit() { Instance(); }
  static const Observable<bool>& GameIsBeDestroy() { return Instance().destroyed_; }

 private:
  Observable<bool> destroyed_;
};

}  // namespace simmer
