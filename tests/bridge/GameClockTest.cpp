/*
 * Checks where the game's time comes from: a time server when one is set and gives a usable
 * answer, otherwise the device. StartWith sets the host, launches the App and only then starts the
 * clock, whose state and time the tests read as frames pass. Most tests use a scripted HTTP client
 * and a fake device clock; one talks to a real local server, and the last runs the whole start-up.
 */
#include "bridge/clock/GameClock.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Stage.h"
#include "platform/CurlHttp.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace simmer {

using enum GameClockServerLoadState;

class GameClockTest : public ServicesTest {
 protected:
  static auto State() { return GameClock::ServerLoadTimeState().Get(); }

  void StartWith(std::string time_host, HttpClient* client = nullptr, DeviceClock* device = nullptr) {
    settings.timeHost = std::move(time_host);
    Launch(nullptr, client, device);
    GameClock::Init(GameUseTime::ServerTime);
  }

  /// What 1900000000 is in the fake clock's zone.
  const DateTime kServerTime{2030, 3, 18, 1, 46, 40};
};

TEST_F(GameClockTest, WithNoTimeHostItGoesByTheDevice) {
  StartWith("");
  EXPECT_EQ(State(), Success);
  Wait(1);
  EXPECT_EQ(GameClock::NowTime(), DeviceNow());
  EXPECT_EQ(GameClock::NowTimeListening().Get(), DeviceNow());
  EXPECT_TRUE(http.requests.empty());
}

// The number may be quoted, padded, fractional or in milliseconds: 1900000000250 is read as
// 1900000000.25 seconds. A response that gives no possible date ends in Faild, and the time then
// falls back to the device's.
TEST_F(GameClockTest, TakesOnlyAPossibleDateForTheTime) {
  const std::pair<HttpResponse, std::optional<DateTime>> cases[] = {
      {{200, "1900000000"}, kServerTime},
      {{200, " \"1900000000250\"\n"}, kServerTime.AddSeconds(0.25)},
      {{200, "1900000000.5"}, kServerTime.AddSeconds(0.5)},
      {{404, "404"}, {}},
      {{200, "<html>"}, {}},
      {{200, "-5"}, {}},
      {{200, "1e300"}, {}},
  };
  for (const auto& [response, expected] : cases) {
    http.Serve("https://time/api/apps/game/timestamp.action", response);
    StartWith("https://time");
    Wait(kFrame);
    EXPECT_EQ(State(), expected ? Success : Faild) << response.body;
    EXPECT_EQ(GameClock::NowTime().ToIso(), expected.value_or(DeviceNow()).ToIso());
  }
}

// Only the 60 seconds spent in the background are added to the server's time. Neither the 3
// seconds the answer was held up nor the million seconds the device clock jumps may show in it.
TEST_F(GameClockTest, CountsFromTheAnswersArrivalWhateverTheDeviceSays) {
  http.Serve("http://time/", {200, "1900000000"});
  http.stalled = true;
  StartWith("time");
  Wait(3);
  http.stalled = false;
  Wait(kFrame);
  clock.Advance(1e6);
  app->PassBackgroundTime(60);
  EXPECT_EQ(GameClock::NowTime().ToIso(), kServerTime.AddSeconds(60).ToIso());
}

TEST_F(GameClockTest, TakesTheZoneOffsetOfTheServersDate) {
  /// One hour ahead of UTC, two in the summer of 2030; it is winter on the device.
  struct SummerClock : FakeClock {
    SummerClock() : FakeClock({2030, 1, 10, 9}, TimeSpan::FromHours(1)) {}
    TimeSpan ZoneOffset(DateTime utc) const override {
      const bool summer = utc >= DateTime(2030, 3, 31, 1) && utc < DateTime(2030, 10, 27, 1);
      return TimeSpan::FromHours(summer ? 2 : 1);
    }
  } device;
  // 1910000000 is 11:33:20 UTC on 11 July 2030, so the summer offset gives 13:33:20. The offset of
  // the device's own January date would give 12:33:20.
  http.Serve("http://time/", {200, "1910000000"});
  StartWith("time", nullptr, &device);
  Wait(kFrame);
  EXPECT_EQ(GameClock::NowTime().ToIso(), DateTime(2030, 7, 11, 13, 33, 20).ToIso());
  Launch();  // The App must not outlive `device`.
}

TEST_F(GameClockTest, ShowsTheNoticeUntilARealServerComesUp) {
  // Starting a server and dropping it at once yields a port that nothing listens on, which the
  // second server can take later.
  std::optional<LoopbackServer> server(std::in_place);
  const int port = server->Port();
  server.reset();
  CurlHttp curl;
  StartWith(fmt::format("127.0.0.1:{}", port), &curl);
  CanvasGroup& notice = Scenes().Root().AddChild("neterror").Group();
  notice.alpha = 0;

  // Real requests take real time, so frames are run until the state changes instead of for a fixed
  // game time.
  EXPECT_TRUE(PollUntil([&] { return Wait(kFrame), State() == Faild; }));
  EXPECT_EQ(notice.alpha, 1);

  // Nothing here asks for a retry: the clock has to try again by itself once the server is up.
  server.emplace(port).Serve("/api/apps/game/timestamp.action", 200, "1900000000");
  EXPECT_TRUE(PollUntil([&] { return Wait(kFrame), State() == Success; }));
  EXPECT_EQ(notice.alpha, 0);
  EXPECT_FALSE(notice.blocksRaycasts);
  EXPECT_EQ(GameClock::EnterGameTime(), kServerTime);
  Launch();  // The App must not outlive `curl`.
}

using LoadingSceneClockTest = GameTest;

TEST_F(LoadingSceneClockTest, StartUpWaitsBehindTheNoticeForTheTimeServer) {
  game.options.settings.timeHost = "time";
  Launch();
  EXPECT_EQ(Scenes().At("neterror").Group().alpha, 0);
  game.Wait(8);
  // The server is served only after the notice is up, so start-up has to recover from the failure
  // to reach the restaurant.
  EXPECT_EQ(Scenes().At("neterror").Group().alpha, 1);

  game.http.Serve("http://time/", {200, "1900000000"});
  game.WaitUntil([] { return Scenes().SceneName() == "MainGame"; }, "the restaurant");
  EXPECT_EQ(GameClock::NowTime().Year(), 2030);
}

}  // namespace simmer
