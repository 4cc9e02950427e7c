/*
 * Builds one run of the game on the devices it is given, then passes frames to App and drawing to
 * the Compositor. Frame and Draw each read the screen size afresh, so a resized window is
 * followed. Draw records the picture with its side bars, and Prepare calls it before asking the
 * Compositor for the finished frame.
 */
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
  // Last, so that services, host and hooks are in place before a scene is asked for.
  if (!firstScene.empty()) Scenes().Load(firstScene);
}

// A 1920 by 1080 screen gives a width of 608, from 607.5 rounded up, and a left edge at 656. A
// screen narrower than 9:16 keeps its full width and starts at 0.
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
  const Vec2 screen = graphics_.ScreenSize();
  const Rect area = Viewport(screen);
  Sprites().FollowScreen(area.Size().x / DrawList::kReferenceSize.x);
  return app.Get<Compositor>().DrawFrame({{}, screen}, area, [&](DrawList& list) {
    if (area.min.x > 0) DrawSideBars(list, area, screen.x);
  });
}

void Game::DrawSideBars(DrawList& list, Rect area, float screenWidth) {
  const Sprite* pattern = Sprites().Find("UI/backdrop");
  if (!pattern) return;
  // The pattern keeps the game's scale, and its tiles meet the game's edges.
  const float scale = area.Size().x / DrawList::kReferenceSize.x;
  const Vec2 size = area.Size() / scale;
  const Paint paint{Color{}};
  // Whole tiles, rounded up past the screen's edge, so that one ends exactly at the game's left
  // side: a bar of 250 units with 100-unit tiles starts at -300.
  const float left = std::ceil(area.min.x / scale / pattern->size.x) * pattern->size.x;
  list.AddTiled(*pattern, Affine::Of(area.min, 0, {scale, scale}), {{-left, 0}, {0, size.y}}, paint);
  const float right = (screenWidth - area.max.x) / scale;
  list.AddTiled(*pattern, Affine::Of(area.min, 0, {scale, scale}), {{size.x, 0}, {size.x + right, size.y}},
                paint);
}

const DrawList& Game::Prepare() {
  Draw();
  return app.Get<Compositor>().PrepareFrame();
}

}  // namespace simmer
