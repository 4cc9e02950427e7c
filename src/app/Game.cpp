#include "app/Game.h"

#include "app/Wiring.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/DeviceClock.h"
#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Compositor.h"
#include "engine/scene/Stage.h"

namespace simmer {

Game::Game(BuildSettings settings, ContentFiles content, std::uint64_t seed, Devices devices,
           const std::string& firstScene)
    : app(std::move(settings), std::move(content), seed, Viewport(devices.graphics.ScreenSize()).Size()),
      graphics_(devices.graphics) {
  app.Lend(devices.graphics);
  app.Lend(devices.audio);
  app.Lend(devices.http);
  app.Lend(devices.clock);
  const auto saves = std::make_shared<SaveStore>(devices.database);
  app.Provide(saves);
  app.Provide(std::make_shared<Preferences>(*saves));

  app.AtFrameStart.Subscribe(app, [devices] { devices.http.Poll(); });
  app.AtFrameEnd.Subscribe(app, [store = saves.get()] { store->Commit(); });
  app.OnPause.Subscribe(app, [devices](bool paused) { devices.audio.SetPaused(paused); });
  app.OnQuit.Subscribe(app, [devices] { devices.http.CancelAll(); });

  ConnectLayers();
  if (!firstScene.empty()) Scenes().Load(firstScene);
}

Rect Game::Viewport(Vec2 screen) {
  const float width = std::min(screen.x, std::ceil(screen.y * 9 / 16));
  const float left = std::floor((screen.x - width) / 2);
  return {{left, 0}, {left + width, screen.y}};
}

void Game::Frame(float seconds) {
  app.screen = Viewport(graphics_.ScreenSize()).Size();
  app.Frame(seconds);
}

const DrawList& Game::Draw() {
  drawList_.SetViewport(Viewport(graphics_.ScreenSize()));
  app.Get<Compositor>().Draw(drawList_);
  return drawList_;
}

}  // namespace simmer
