/*
 * Plays the game from script lines or direct calls. Execute hands each line to its Command, and
 * all play advances through Frame, which moves the virtual clock, runs the game for the same step
 * and turns an engine error into an exception. Launch must come before frames and taps. The saves,
 * clock, host and graphics belong to the driver and outlive each game, so a Launch after Quit goes
 * on with the same saves.
 */
#include "drive/Driver.h"

#include <sstream>

#include "board/GameScene.h"
#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/core/Error.h"
#include "engine/data/MemoryDatabase.h"
#include "engine/input/InputState.h"
#include "engine/scene/Compositor.h"
#include "engine/ui/ScrollView.h"
#include "platform/SaveFolder.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<MemoryDatabase>();
  return OpenSaves(folder);
}

std::unique_ptr<SdlGraphics> MakeGraphics(const DriverOptions& options) {
  if (options.window) return std::make_unique<SdlGraphics>(*options.window);
  return std::make_unique<SdlGraphics>(options.screen.x, options.screen.y);
}

/// The most frames a tap waits, where frames are drawn, for what it aims at to show.
constexpr int kFramesToShow = 30;

/// A comment starts at a '#' that opens a word: host answers hold others.
std::string_view WithoutComment(std::string_view line) {
  // "wait 1 # pause" becomes "wait 1", while "a#b" stays whole. Without " #" find gives npos, and
  // substr keeps the full line.
  return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

/// The name of the showing panel that catches a press at the point, or nothing.
std::optional<std::string> PanelAt(Vec2 point) {
  const auto hit = App::Current().Get<Compositor>().TargetAt(point);
  const UIBase* panel = hit ? hit->node->InAncestors<UIBase>() : nullptr;
  if (!panel) return std::nullopt;
  const std::vector<UIBase*> showing = ShowingPanels();
  if (std::ranges::find(showing, panel) == showing.end()) return std::nullopt;
  return panel->GetNode().name;
}

/// Fails when a press that a panel caught also reached the level's board beneath it.
class BoardBeneath {
 public:
  // Must be built before the press: the tap may close the panel, and its name and the earlier
  // press count would be lost.
  explicit BoardBeneath(Vec2 point) : panel_(PanelAt(point)), scene_(GameScene::Existing()) {
    if (scene_) presses_ = scene_->taps.PressesTaken();
  }

  void Check() const {
    if (!panel_ || !scene_ || scene_->taps.PressesTaken() == presses_) return;
    throw EngineError("a tap on {} played the board beneath it", *panel_);
  }

 private:
  std::optional<std::string> panel_;
  Ref<GameScene> scene_;
  int presses_ = 0;
};

}  // namespace

// The clock and the database read the member options, because `given` has been moved from. This
// relies on options being declared before them.
Driver::Driver(DriverOptions given)
    : options(std::move(given)), clock(options.now), database_(OpenDatabase(options.saveFolder)) {}

Driver::~Driver() = default;

std::string Driver::Run(const std::string& script) {
  std::istringstream lines(script);
  return Run(lines);
}

// Blank and comment lines count too, so the number in an error matches the line in the script. An
// action's empty answer does not replace the last query's.
std::string Driver::Run(std::istream& script, std::ostream* output) {
  std::string printed, line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      const std::string answer = Execute(line);
      if (answer.empty()) continue;
      printed = answer;
      if (output) *output << answer << std::endl;
    } catch (const std::exception& error) {
      throw EngineError("line {}: {}: {}", number, line, error.what());
    }
  }
  return printed;
}

std::string Driver::Execute(std::string_view line) {
  Arguments arguments(WithoutComment(line));
  if (arguments.IsEmpty()) return {};
  // Word takes the name off first, so the command sees its arguments only. Leftover words are
  // found after it has run, so such a line has already acted when it fails.
  const std::string printed = Command::Named(arguments.Word()).run(*this, arguments);
  if (!arguments.IsEmpty()) throw EngineError("too many arguments");
  FailOnEngineError();
  return printed;
}

void Driver::Launch(double secondsLater) {
  if (game_) throw EngineError("the game is already running");
  clock.Advance(secondsLater);
  // The host starts anew with the game: what the last run asked can no longer be answered.
  host.calls.clear();
  // Made once and kept for later launches.
  if (!graphics_) graphics_ = MakeGraphics(options);
  std::vector<std::filesystem::path> folders = options.content;
  folders.push_back(ContentFiles::ProgramFolder() / "content");
  // Each launch gets its own seed, yet a repeated session gets the same ones: seed 1 gives 1, then
  // 2.
  game_ =
      std::make_unique<Game>(options.settings, ContentFiles(std::move(folders)), options.seed + launches_++,
                             Devices{*graphics_, options.sound ? *options.sound : audio, *database_, http,
                                     clock, options.scriptedHost ? &host : nullptr},
                             options.firstScene);
  // The lambda looks afterCommit up at each call, so a function set after the launch still takes
  // effect. It is called without a test, here and in Quit, so it must never be empty.
  game_->app.AtFrameEnd.Subscribe(game_->app, [this] { afterCommit(); });
  Frame();
}

// A pending engine error is thrown before the reset, and the game then stays running. The commit
// hook runs once the game is destroyed.
void Driver::Quit() {
  FailOnEngineError();
  game_.reset();
  afterCommit();
}

Game& Driver::Running() {
  if (!game_) throw EngineError("the game is not running");
  return *game_;
}

// The clock moves first, so the game's frame already sees the new time.
void Driver::Frame() {
  clock.Advance(kFrame);
  Running().Frame(kFrame);
  if (afterFrame) afterFrame();
  FailOnEngineError();
}

void Driver::FailOnEngineError() {
  if (!game_) return;
  if (const auto errors = game_->app.TakeErrors(); !errors.empty()) throw EngineError("{}", errors.front());
}

void Driver::Wait(double seconds) {
  // Rounding absorbs the inexact float step: 1.5 s is 90 frames. Less than half a frame runs none.
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more after the last. The default 30 s allows 1800 frames. The call to Running makes a
// missing game fail even if the condition holds.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  Running();
  for (auto frames = std::llround(seconds / kFrame); !condition(); --frames) {
    if (frames == 0) throw EngineError("waited {} s for {}; showing {}", seconds, what, ShowingPanelsJson());
    Frame();
  }
}

// Scrolls every enclosing ScrollView, from the innermost outwards, then looks for a point to
// press.
void Driver::Tap(Node& node) {
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    if (auto* scroll = above->TryGet<ScrollView>()) scroll->Reveal(node);
  }
  // Where frames are drawn, a panel that has just opened takes presses once a frame has shown it plainly,
  // as a player taps what they see.
  const Compositor& compositor = Running().app.Get<Compositor>();
  // Without drawing, the first try is also the last. With drawing, up to 30 frames pass while the
  // point is missing or something not interactable covers it. The last try taps whatever is there,
  // or lets the error from TapPoint through.
  for (int frames = 0;; ++frames) {
    const bool last = !compositor.IsDrawing() || frames == kFramesToShow;
    try {
      const Vec2 point = TapPoint(node);
      const auto hit = Running().app.Get<Compositor>().TargetAt(point);
      if (!hit || hit->interactable || last) return TapScreen(point);
    } catch (const EngineError&) {
      if (last) throw;
    }
    Frame();
  }
}

// Press and release each get a frame of their own, so the game meets them as two events. The board
// is checked after both, since either could have reached it.
void Driver::TapScreen(Vec2 point) {
  const BoardBeneath board(point);
  Input().PointerDown(point);
  Frame();
  Input().PointerUp(point);
  Frame();
  board.Check();
}

void Driver::Show() { Show(Running().Prepare()); }

void Driver::Show(const DrawList& prepared) { graphics_->Present(prepared); }

// Before the first launch there are no graphics yet. The size is then kept in options, where
// MakeGraphics finds it if no window is given.
void Driver::Resize(Vec2 screen) {
  options.screen = screen;
  if (graphics_) graphics_->Resize(screen);
}

void Driver::Shot(const std::filesystem::path& file) {
  Show();
  // A bare file name has an empty parent path, which is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  graphics_->SavePng(file);
}

}  // namespace simmer
