/*
 * Owns the one MGameClock behind the game's time and passes its ticks and load states on to
 * observables of its own, so that listeners keep their subscription when Init replaces the clock.
 */
#include "bridge/clock/GameClock.h"

#include "foundation/time/TimeSource.h"

namespace simmer {

void GameClock::Init(GameUseTime timeType) {
  GameClock& facade = Instance();
  facade.clock_ = std::make_unique<MGameClock>(Build().timeHost.empty() ? GameUseTime::SystemTime : timeType);
  TimeSource::Instance().now = NowTime;
  facade.clock_->NowTimeSender.Subscribe(facade, [](DateTime now) { NowTimeListening().Set(now); });
  facade.clock_->ServerLoadTimeState.Subscribe(facade, [](auto state) { ServerLoadTimeState().Set(state); });
}

MGameClock& GameClock::Current() {
  std::unique_ptr<MGameClock>& clock = Instance().clock_;
  if (!clock) clock = std::make_unique<MGameClock>();
  return *clock;
}

}  // namespace simmer
