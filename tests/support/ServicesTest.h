#pragma once

#include <gmock/gmock.h>

#include "bridge/Bridge.h"
#include "bridge/host/DesktopHost.h"
#include "engine/AppServices.h"
#include "engine/audio/SilentAudio.h"
#include "engine/data/FakeClock.h"
#include "engine/data/MemoryDatabase.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/host/ScriptedHost.h"
#include "engine/net/ScriptedHttp.h"
#include "support/TempFolder.h"

namespace simmer {

/// An App with fake services and no game wired to it, for the layers below the game. What the test writes
/// into `content` is searched before the game's own.
class ServicesTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  void SetUp() override { Launch(); }
  void TearDown() override { EXPECT_THAT(app->TakeErrors(), testing::IsEmpty()); }

  /// Ends the run, if there is one, and starts another on the same saves.
  void Launch(Host* otherHost = nullptr, HttpClient* otherHttp = nullptr, DeviceClock* otherClock = nullptr) {
    app.reset();
    app.emplace(settings, ContentFiles({content.Path(), ContentFiles::ProgramFolder() / "content"}));
    app->Lend<GraphicsDevice>(graphics);
    ConnectServices(*app, database, otherClock ? *otherClock : clock, otherHttp ? *otherHttp : http, audio);
    ConnectHost(*app, otherHost ? *otherHost : host);
  }

  void Wait(double seconds) {
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) {
      clock.Advance(kFrame);
      app->Frame(kFrame);
    }
  }

  void Answer(std::string receiver, std::string method, std::string text = "") {
    host.Post({std::move(receiver), std::move(method), std::move(text)});
    Wait(kFrame);
  }

  /// An action that adds its name, and the text that it is given, to `heard`.
  auto Note(std::string name) {
    return [this, name](const auto&... text) { heard.push_back((name + ... + text)); };
  }

  using Texts = std::vector<std::string>;
  Texts TakeHeard() { return std::exchange(heard, {}); }

  BuildSettings settings;
  TempFolder content;
  MemoryDatabase database;
  FakeClock clock;
  ScriptedHttp http;
  SilentAudio audio;
  ScriptedHost host;
  DesktopHost desktop;
  NullGraphics graphics;
  Texts heard;
  std::optional<App> app;
};

}  // namespace simmer
