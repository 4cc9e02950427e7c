#pragma once

#include "engine/App.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

class AudioDevice;
class Database;
class DeviceClock;
class Host;
class HttpClient;

/// The outside world. All of it outlives the Game.
struct Devices {
  GraphicsDevice& graphics;
  AudioDevice& audio;
  Database& database;
  HttpClient& http;
  DeviceClock& clock;
  /// Without one, the desktop stands in.
  Host* host = nullptr;
};

/// One run of Simmer on a set of devices: what the program and the driver both start.
class Game {
 public:
  static constexpr const char* kFirstScene = "EnterGame";

  /// The first scene loads at the end of the first frame; an empty name loads none.
  Game(BuildSettings settings, ContentFiles content, std::uint64_t seed, Devices devices,
       const std::string& firstScene = kFirstScene);

  void Frame(float seconds);
  /// The picture of the present frame. It needs no graphics device.
  const DrawList& Draw();
  /// The same with its textures loaded, for GraphicsDevice::Present.
  const DrawList& Prepare();

  /// The part of a screen that the game fills: one wider than 9:16 gets patterned bars at its sides.
  static Rect Viewport(Vec2 screen);
  /// From the device's pixels to the game's, both from the bottom left.
  Vec2 ToGameScreen(Vec2 devicePoint) const { return devicePoint - Viewport(graphics_.ScreenSize()).min; }

  App app;

 private:
  void DrawSideBars(DrawList& list, Rect area, float screenWidth);

  GraphicsDevice& graphics_;
};

}  // namespace simmer
