/*
 * Runs a clock that is ready at once on device time, or as soon as the time host has answered.
 * Construction leads either straight to BecomeReady or to AskServer, whose answer goes through
 * HandleAnswer to BecomeReady or to another request after a delay. BecomeReady fixes the start
 * time and a real-time mark, from which NowTime works out the server's time, and starts the ticks.
 */
#include "bridge/clock/MGameClock.h"

#include "bridge/clock/WebRequestAPI.h"
#include "engine/AppServices.h"
#include "engine/data/Numbers.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Stage.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kRetrySeconds = 1;
/// As seconds this would be in the year 2286, so from here on a timestamp counts milliseconds.
constexpr double kSmallestMilliseconds = 1e10;

std::optional<DateTime> ReadUtc(const HttpResponse& response) {
  std::string text = response.body;
  // Quotes and commas are dropped so that a body with a quoted number still parses.
  std::erase_if(text, [](char c) { return c == '"' || c == ','; });
  const auto stamp = ParseDouble(text);
  if (!response.IsSuccess() || !stamp || *stamp <= 0) return std::nullopt;
  // 1700000000 is below the limit and counts as seconds, 1700000000000 is above it and counts as
  // milliseconds; both give the same instant.
  const DateTime utc =
      DateTime::UnixEpoch() +
      (*stamp < kSmallestMilliseconds ? TimeSpan::FromSeconds(*stamp) : TimeSpan::FromMilliseconds(*stamp));
  if (utc == DateTime::Latest()) return std::nullopt;
  return utc;
}

void ShowNetworkNotice(bool show) {
  Node* notice = Scenes().Find("neterror");
  if (!notice || !notice->IsActive()) return;
  CanvasGroup& group = notice->Group();
  group.alpha = show ? 1 : 0;
  group.interactable = group.blocksRaycasts = show;
}

}  // namespace

MGameClock::MGameClock(GameUseTime timeType) : GameUseTimeType(timeType) {
  IDebug::Log("游戏时钟初始化");
  timeType == GameUseTime::SystemTime ? BecomeReady(DeviceNow()) : AskServer();
}

std::string MGameClock::ServerTimeUrl() { return UrlOn(Build().timeHost, "/api/apps/game/timestamp.action"); }

DateTime MGameClock::NowTime() const {
  // A default EnterGameTime means that no answer has come yet. If the clock became ready at
  // 12:00:00 with RealTime() at 40, it reads 12:00:05 when RealTime() is 45.
  const bool has_server_time = GameUseTimeType == GameUseTime::ServerTime && EnterGameTime != DateTime();
  return has_server_time ? EnterGameTime.AddSeconds(RealTime() - readySince_) : DeviceNow();
}

void MGameClock::AskServer() {
  // The request belongs to WebRequestAPI and can outlast this clock, which GameClock::Init may
  // replace; the Ref lets a late answer be dropped.
  WebRequestAPI::Instance().GetResponse(ServerTimeUrl(), [clock = Ref(this)](const HttpResponse& response) {
    if (clock) clock->HandleAnswer(response);
  });
}

void MGameClock::HandleAnswer(const HttpResponse& response) {
  const auto utc = ReadUtc(response);
  ShowNetworkNotice(!utc);
  if (utc) return BecomeReady(Clock().ToLocal(*utc));
  IDebug::LogError(response.IsNetworkError() ? response.error : response.body);
  After(kRetrySeconds, [this] { AskServer(); });
  ServerLoadTimeState.Set(GameClockServerLoadState::Faild);
}

void MGameClock::BecomeReady(DateTime now) {
  // The start time and its mark are set before Success goes out, so a listener that reads NowTime
  // at once gets the new time.
  EnterGameTime = now;
  readySince_ = RealTime();
  Every(kTickSeconds, [this] { NowTimeSender.Set(NowTime()); });
  ServerLoadTimeState.Set(GameClockServerLoadState::Success);
}

}  // namespace simmer
