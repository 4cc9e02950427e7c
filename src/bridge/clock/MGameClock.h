#pragma once

#include "engine/data/DateTime.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Observable.h"

namespace simmer {

enum class GameUseTime { SystemTime, ServerTime };
enum class GameClockServerLoadState { None, Success, Faild };

/// The clock behind GameClock. In server mode it asks the time host every second until it gets a date, with
/// the network notice showing meanwhile.
class MGameClock : public Owner {
 public:
  explicit MGameClock(GameUseTime timeType = GameUseTime::SystemTime);

  static std::string ServerTimeUrl();
  /// The device's time for as long as the server has not answered.
  DateTime NowTime() const;

  const GameUseTime GameUseTimeType;
  /// The time at which the clock became ready.
  DateTime EnterGameTime;
  Observable<GameClockServerLoadState> ServerLoadTimeState;
  /// NowTime, twice a second once the clock is ready.
  Observable<DateTime> NowTimeSender;

 private:
  void AskServer();
  void HandleAnswer(const HttpResponse& response);
  void BecomeReady(DateTime now);

  double readySince_ = 0;
};

}  // namespace simmer
