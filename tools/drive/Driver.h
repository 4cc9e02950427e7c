#pragma once

#include <iosfwd>

#include "app/Game.h"
#include "engine/audio/SilentAudio.h"
#include "engine/data/Database.h"
#include "engine/data/FakeClock.h"
#include "engine/host/ScriptedHost.h"
#include "engine/net/ScriptedHttp.h"
#include "platform/SdlGraphics.h"

namespace simmer {

class Node;
class SdlWindow;

struct DriverOptions {
  BuildSettings settings;
  std::uint64_t seed = 1;
  /// Empty keeps the saves in memory, for as long as the driver lives.
  std::filesystem::path saveFolder;
  DateTime now{2026, 3, 2, 10};
  Vec2 screen = kReferenceScreen;
  /// Searched before the baked content.
  std::vector<std::filesystem::path> content;
  std::string firstScene = Game::kFirstScene;
  /// Counts as Android and answers only when told, where the desktop answers at once.
  bool scriptedHost = false;
  /// Where given, frames are shown in this window, of its size, as the program shows them.
  SdlWindow* window = nullptr;
  /// Where given, it plays the game's sound in place of the silent stand-in.
  AudioDevice* sound = nullptr;
};

/// The real game, headless, on a virtual clock. Whatever fails, an engine error included, throws EngineError.
class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;

  explicit Driver(DriverOptions options);
  ~Driver();

  /// Runs script lines and returns what the last query printed. All of it also goes to `output`.
  std::string Run(std::istream& script, std::ostream* output = nullptr);
  std::string Run(const std::string& script);
  /// Runs one command.
  std::string Execute(std::string_view line);

  /// Starts the game, that much later on the device clock, and runs its first frame.
  void Launch(double secondsLater = 0);
  void Quit();
  bool IsRunning() const { return game_ != nullptr; }
  Game& Running();

  void Frame();
  void Wait(double seconds);
  /// Runs frames until the condition holds; fails with `what` when it takes longer than `seconds`.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 30);
  /// Presses and releases through the real input path, first scrolling the node into view.
  void Tap(Node& node);
  void TapScreen(Vec2 point);
  /// Draws the present frame, off screen.
  void Show();
  /// Sends a frame that is drawn and prepared already.
  void Show(const DrawList& prepared);
  void Shot(const std::filesystem::path& file);

  Database& Saves() { return *database_; }
  /// Made by the first launch.
  const SdlGraphics& Graphics() const { return *graphics_; }
  /// The screen takes this size from the next frame on, as a window does that its user resizes.
  void Resize(Vec2 screen);

  DriverOptions options;
  FakeClock clock;
  SilentAudio audio;
  ScriptedHttp http;
  ScriptedHost host;
  /// Runs at the end of every frame, if set.
  std::function<void()> afterFrame;
  /// Runs whenever the saves should be whole: after a frame, a pause or the end of a run.
  std::function<void()> afterCommit = [] {};

 private:
  void FailOnEngineError();

  std::unique_ptr<Database> database_;
  std::unique_ptr<SdlGraphics> graphics_;
  std::unique_ptr<Game> game_;
  std::uint64_t launches_ = 0;
};

}  // namespace simmer
