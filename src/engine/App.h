#pragma once

#include <string>
#include <vector>

#include "engine/core/ContentFiles.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/time/Event.h"
#include "engine/time/Scheduler.h"

namespace simmer {

constexpr Vec2 kReferenceScreen{750, 1334};

/// What is chosen when the game is built. An empty host means that there is no such server.
struct BuildSettings {
  int variant = 3;
  std::string timeHost;
  std::string parameterHost;
  std::string webHost;
  bool development = false;
};

/// One run of the game. It owns everything, so a test can end one run and start another in the same process.
/// There is one App at a time.
class App : public Owner, public Services {
 public:
  App(BuildSettings settings, ContentFiles content, std::uint64_t seed = 1, Vec2 screen = kReferenceScreen);
  ~App() override;

  static App& Current();

  /// Input, Start, fixed steps, Update, timers with routines and tweens, LateUpdate; then destruction, scene
  /// loads and layout. Does nothing in the background.
  void Frame(float seconds);

  /// Sends the game to the background, or brings it back.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  /// Real time that passed in the background: it counts for RealTime and for nothing else.
  void PassBackgroundTime(double seconds) { realTime_ += seconds; }

  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// True while the App is being torn down.
  bool IsClosing() const { return closing_; }

  /// Runs game code, turning whatever it throws into a reported error.
  template <class Function>
  void Guard(Function&& function) {
    try {
      function();
    } catch (const std::exception& error) {
      ReportError(error.what());
    }
  }

  void ReportError(std::string message);
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  float DeltaTime() const { return deltaTime_; }
  double GameTime() const { return gameTime_; }
  double RealTime() const { return realTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  const BuildSettings settings;
  const ContentFiles content;
  Vec2 screen;
  int targetFrameRate = 60;
  Random chance;
  Random looksChance;
  Scheduler frameTasks;
  Scheduler fixedTasks;

  /// At the start of the first frame that finds `screen` changed, as when a window is resized: whatever was
  /// fitted to the screen fits itself again.
  Event<> OnScreenChanged;
  Event<> AtFrameStart;
  /// After all game code of a frame, and also after a pause and at the end of the run: saves commit here.
  Event<> AtFrameEnd;
  Event<bool> OnPause;
  /// The run is ending, and everything is still alive.
  Event<> OnQuit;

 private:
  void RunFixedSteps(float seconds);

  std::vector<std::string> errors_;
  Vec2 fittedScreen_;
  float deltaTime_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  double fixedBacklog_ = 0;
  std::int64_t frameCount_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool closing_ = false;
};

inline const BuildSettings& Build() { return App::Current().settings; }
inline const ContentFiles& Content() { return App::Current().content; }
inline Vec2 ScreenSize() { return App::Current().screen; }
/// The chance that rules draw from.
inline Random& Chance() { return App::Current().chance; }
/// The chance that looks and sounds draw from, so that they never change how a run plays out.
inline Random& LooksChance() { return App::Current().looksChance; }
inline float DeltaTime() { return App::Current().DeltaTime(); }
/// Seconds of frames since the start.
inline double GameTime() { return App::Current().GameTime(); }
/// Seconds since the start, time in the background included.
inline double RealTime() { return App::Current().RealTime(); }

}  // namespace simmer
