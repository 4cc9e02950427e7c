#pragma once

#include <memory>

#include "bridge/clock/MGameClock.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The game's "now", in local time. Before Init it goes by the device's clock.
class GameClock : public Singlton<GameClock> {
 public:
  /// Starts a new clock. In a build with no time host that is always a system-time one.
  static void Init(GameUseTime timeType);

  static DateTime NowTime() { return Current().NowTime(); }
  static DateTime EnterGameTime() { return Current().EnterGameTime; }
  // These two follow the clock that Init started.
  static Observable<GameClockServerLoadState>& ServerLoadTimeState() { return Instance().state_; }
  /// NowTime, twice a second.
  static Observable<DateTime>& NowTimeListening() { return Instance().ticks_; }

 private:
  static MGameClock& Current();

  Observable<GameClockServerLoadState> state_;
  Observable<DateTime> ticks_;
  std::unique_ptr<MGameClock> clock_;
};

}  // namespace simmer
