#include "app/Game.h"

#include "app/Wiring.h"
#include "bridge/Bridge.h"
#include "bridge/host/DesktopHost.h"
#include "engine/AppServices.h"
#include "engine/gfx/Assets.h"
#include "engine/scene/Compositor.h"
#include "engine/scene/Stage.h"
#include "platform/SdlDevice.h"

namespace simmer {

Game::Game(BuildSettings settings, ContentFiles content, std::uint64_t seed, Devices devices,
           const std::string& firstScene)
    : app(std::move(settings), std::move(content), seed, Viewport(devices.graphics.ScreenSize()).Size()),
      graphics_(devices.graphics) {
  app.Lend(devices.graphics);
  app.Provide<Device>(std::make_shared<SdlDevice>());
  ConnectServices(app, devices.database, devices.clock, devices.http, devices.audio);
  ConnectHost(app, devices.host ? *devices.host : app.Get<DesktopHost>());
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

const DrawList& Game::Prepare() {
  Sprites().Pages().Prepare(Draw().Pages());
  return drawList_;
}

}  // namespace simmer
