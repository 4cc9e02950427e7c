/*
 * Runs the game frame by frame. Each unpaused frame advances the clocks and admits tasks, then
 * takes the stage through its phases, with input, fixed steps and timers in between. The
 * constructor makes the App the one that Current returns, and the destructor clears that pointer
 * last, so teardown code can still reach it.
 */
#include "engine/App.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/scene/Stage.h"

namespace simmer {
namespace {

/// A longer frame (a stall, a dragged window) slows the game down instead of making it jump.
constexpr float kLongestFrame = 1.f / 3;
constexpr size_t kMostKeptErrors = 100;

App* current = nullptr;

}  // namespace

App::App(BuildSettings settings, ContentFiles content, std::uint64_t seed, Vec2 screen)
    : settings(std::move(settings)),
      content(std::move(content)),
      screen(screen),
      chance(seed),
      looksChance(~seed),
      fittedScreen_(screen) {
  if (current) throw EngineError("another App is still running");
  current = this;
}

App::~App() {
  // Quit handlers run while scenes and services still exist. The final AtFrameEnd comes after the
  // scenes are cleared, so it catches their last changes, but before the services that its
  // subscribers use are gone.
  Guard([&] { OnQuit(); });
  closing_ = true;
  Scenes().Clear();
  Guard([&] { AtFrameEnd(); });
  frameTasks.Clear();
  fixedTasks.Clear();
  ClearServices();
  current = nullptr;
}

App& App::Current() {
  if (!current) throw EngineError("no App is running");
  return *current;
}

void App::Frame(float seconds) {
  realTime_ += seconds;
  if (paused_) return;
  // A stall of 1 second adds 1 to real time but only 1/3 to game time.
  deltaTime_ = std::min(seconds, kLongestFrame);
  gameTime_ += deltaTime_;
  ++frameCount_;
  frameTasks.Admit();
  fixedTasks.Admit();

  Stage& stage = Scenes();
  if (screen != std::exchange(fittedScreen_, screen)) Guard([&] { OnScreenChanged(); });
  Guard([&] { AtFrameStart(); });
  stage.Run(Stage::Phase::Start);
  Input().Dispatch();
  RunFixedSteps(deltaTime_);
  stage.Run(Stage::Phase::Update);
  frameTasks.Tick(deltaTime_);
  stage.Run(Stage::Phase::LateUpdate);
  stage.EndFrame();
  Guard([&] { AtFrameEnd(); });
}

void App::RunFixedSteps(float seconds) {
  // The remainder carries over: a frame worth two and a half steps runs two and leaves half a step
  // for the next.
  for (fixedBacklog_ += seconds; fixedBacklog_ + kTimeSlack >= kFixedStep; fixedBacklog_ -= kFixedStep) {
    Scenes().Run(Stage::Phase::FixedUpdate);
    fixedTasks.Tick(kFixedStep);
  }
}

void App::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Input().Cancel();
  Guard([&] { OnPause(paused); });
  // No frames run while paused, so pending saves have to commit now.
  Guard([&] { AtFrameEnd(); });
}

void App::ReportError(std::string message) {
  Log("error: {}", message);
  if (errors_.size() < kMostKeptErrors) errors_.push_back(std::move(message));
}

}  // namespace simmer
