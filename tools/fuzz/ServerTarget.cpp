#include "bridge/clock/GameClock.h"
#include "drive/Driver.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Stage.h"
#include "fuzz/FuzzTarget.h"
#include "level/mode/PBMainGameMgr.h"

namespace simmer {
namespace {

constexpr const char* kHost = "https://server.invalid";
constexpr int kOk = 200;

/// The body of every web answer: the time, the parameters and an avatar. Whatever passes for the time, the
/// restaurant is opened at.
class ServerTarget : public FuzzTarget {
  void Feed(const std::string& input) override {
    driver_.http = {};
    driver_.http.Serve(kHost, {.status = kOk, .body = input});
    driver_.Launch();
    GameClock::Init(GameUseTime::ServerTime);
    PBMainGameMgr::Instance();
    Picture::Download(App::Current(), kHost, [](const Picture&) {});
    driver_.Frame();
    if (GameClock::ServerLoadTimeState().Get() == GameClockServerLoadState::Success) {
      Scenes().Load("MainGame");
      driver_.Wait(1);
    }
    driver_.Quit();
  }

  Driver driver_{{.settings = {.variant = 1, .timeHost = kHost, .parameterHost = kHost}, .firstScene = ""}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeServerTarget() { return std::make_unique<ServerTarget>(); }

}  // namespace simmer
