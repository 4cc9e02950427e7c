// What frames cost: every screen as a player sees it, the frames that open something, and those that nobody
// looks at.

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/FrameMeter.h"
#include "bench/Process.h"
#include "bench/Scenarios.h"
#include "board/GameScene.h"
#include "drive/Gallery.h"
#include "drive/Screen.h"
#include "engine/core/Error.h"
#include "engine/gfx/Assets.h"
#include "people/customers/CharacterManager.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

/// A full 9 x 9 board.
constexpr int kLargeLevel = 10;
constexpr int kSecondsToFill = 90;
/// How long each screen is measured, once it has settled.
constexpr double kSecondsOnScreen = 2;
constexpr double kCpuTarget = 2, kCpuGoal = 1;
constexpr int kDrawCallTarget = 40, kDrawCallGoal = 20;
/// The slowest frame of the main roads, on the thread that makes it.
constexpr double kFrameTarget = 16.7, kFrameGoal = 8;

/// A screen is at rest once nothing is held back or opening and its draw calls have stayed the same this
/// long.
constexpr int kFramesAtRest = 30;
constexpr double kRestBound = 10;
/// How many times a screen is put on before it is measured at rest with no envelope over it.
constexpr int kStagings = 3;

struct ScreenCost {
  std::string name;
  double cpu99 = 0;
  int drawCalls = 0;
  /// False if its draw calls never stayed the same for long, or something came over it each time: they are
  /// then the last frame's.
  bool atRest = true;
};

/// Every screen goes to the log, for comparing runs.
void Log(const ScreenCost& cost) {
  fmt::print(stderr, "frames: {}: {:.2f} ms, {} draw calls{}\n", cost.name, cost.cpu99, cost.drawCalls,
             cost.atRest ? "" : ", never at rest");
  std::fflush(stderr);
}

/// The last frame brought no pictures into memory, and every showing panel has opened.
bool NothingComing() {
  return Sprites().Pages().Arrived() == 0 && std::ranges::all_of(ShowingPanels(), [](UIBase* panel) {
           return IsPanelReady(panel->GetNode().name);
         });
}

/// The draw calls of a frame of the screen at rest, frame by frame, so that what comes in once (a page read,
/// a panel's opening, a text popping in) counts in none.
void MeasureDrawCallsAtRest(Driver& driver, FrameMeter& meter, ScreenCost& cost) {
  int steady = 0;
  for (int frame = 0; frame < kRestBound / Driver::kFrame && steady < kFramesAtRest; ++frame) {
    meter.Restart();
    driver.Frame();
    const int drawCalls = meter.MostDrawCalls();
    steady = NothingComing() && drawCalls == cost.drawCalls ? steady + 1 : 0;
    cost.drawCalls = drawCalls;
  }
  cost.atRest = steady >= kFramesAtRest;
}

void FillRestaurant(Driver& driver) {
  OpenRestaurant(driver);
  ExpandRestaurant();
  ServeCrowd(driver, kSecondsToFill);
}

constexpr int kSecondsToClear = 5;
/// The red envelope that comes by itself now and then, over whatever shows.
constexpr std::string_view kEnvelope = "OpenRedPopup3";

bool Shows(std::string_view name) {
  return std::ranges::any_of(ShowingPanels(),
                             [&](const UIBase* panel) { return panel->GetNode().name == name; });
}

/// Closes what a screen opened, and goes back to the restaurant. What it set going may open a panel after
/// (a capsule draw its prize, say), so this waits until none does for a second.
void ClearScreen(Driver& driver) {
  UIManager::Instance().HideAllPopUp();
  if (GameScene::Existing()) LeaveLevel(driver);
  for (int second = 0; second < kSecondsToClear; ++second) {
    ServeCrowd(driver, 1);
    if (ShowingPanels().size() == 1) break;
  }
}

/// Puts the screen on, and measures it. Should an envelope come over it before it rests, the screen is put
/// on again for its draw calls; if it cannot be, they count the envelope, and the screen is named as never at
/// rest.
ScreenCost Measure(Driver& driver, FrameMeter& meter, std::string name, const std::function<void()>& stage) {
  stage();
  const bool staged = Shows(kEnvelope);
  driver.Wait(1);
  LoadKeptPages();
  meter.Restart();
  driver.Wait(kSecondsOnScreen);
  ScreenCost cost{std::move(name), meter.CpuMilliseconds99()};
  for (int staging = 0; staging < kStagings; ++staging) {
    MeasureDrawCallsAtRest(driver, meter, cost);
    if (staged || !Shows(kEnvelope)) break;
    cost.atRest = false;
    try {
      ClearScreen(driver);
      stage();
    } catch (const EngineError& error) {
      // What the screen set going (a capsule draw, say) still covers it.
      fmt::print(stderr, "frames: {} cannot be put on again: {}\n", cost.name, error.what());
      break;
    }
  }
  Log(cost);
  return cost;
}

/// The full restaurant alone, and then with each gallery picture left open over it.
void MeasureEveryPicture(std::vector<ScreenCost>& costs) {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  FillRestaurant(driver);
  costs.push_back(Measure(driver, meter, "full restaurant", [] { UIManager::Instance().HideAllPopUp(); }));
  for (const std::string& name : GalleryNames(driver)) {
    costs.push_back(Measure(driver, meter, name, [&] { OpenOverNoPopUp(driver, name); }));
    ClearScreen(driver);
  }
}

void MeasureDoubleColourBomb(std::vector<ScreenCost>& costs) {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  OpenRestaurant(driver);
  EnterLevel(driver, kLargeLevel);
  GameScene& scene = GameScene::Instance();
  const rules::Grid& cells = scene.Rules().Cells();
  for (const int x : {3, 4})
    scene.Show(scene.Rules().CreateBooster(BoosterType::ColorBomb, cells.CellAt(x, 3)));
  driver.Wait(1);
  LoadKeptPages();
  meter.Restart();
  driver.Run("cell 3 3\nwait 5");
  // Its busiest frames are those of the explosions, which do not rest.
  costs.push_back({"double colour bomb", meter.CpuMilliseconds99(), meter.MostDrawCalls()});
  Log(costs.back());
}

/// The worst few, worst first.
template <class Value>
std::string Worst(std::vector<ScreenCost> costs, Value ScreenCost::* value, std::string_view format) {
  std::ranges::stable_sort(costs, std::greater<>(), value);
  std::string names;
  for (const ScreenCost& cost : costs | std::views::take(5)) {
    names += fmt::format(fmt::runtime(format), names.empty() ? "" : ", ", cost.name, cost.*value);
  }
  return names;
}

using Opener = std::function<void(Driver&, const std::string&)>;

/// Opens the cases one after the other in a new game, and returns the slowest frame of each, slowest first.
auto FirstTimes(const std::vector<std::string>& cases, const Opener& open) {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  OpenRestaurant(driver);
  LoadKeptPages();
  std::multimap<double, std::string, std::greater<>> times;
  for (const std::string& name : cases) {
    meter.Restart();
    open(driver, name);
    driver.Wait(1);
    times.emplace(meter.SlowestMilliseconds(), name);
    UIManager::Instance().HideAllPopUp();
    GameScene::Existing() ? LeaveLevel(driver) : driver.Wait(0.5);
  }
  return times;
}

void PrintSlowest(const std::string& road, const std::vector<std::string>& cases, const Opener& open) {
  const auto times = FirstTimes(cases, open);
  std::string note = fmt::format("median of {}: {:.1f}; slowest:", times.size(),
                                 std::next(times.begin(), std::ssize(times) / 2)->first);
  for (const auto& [time, name] : times | std::views::take(3))
    note += fmt::format(" {} ({:.1f})", name, time);
  Print({"slowest frame, " + road, times.begin()->first, "ms", kFrameTarget, kFrameGoal, std::move(note)});
}

/// Minutes of a full restaurant that saves to disk as the program does, which folds its log in now and then.
void PrintSlowestServing() {
  const std::filesystem::path saves = Sibling("bench-saves");
  std::filesystem::remove_all(saves);
  {
    DriverOptions options = RestaurantOptions();
    options.saveFolder = saves;
    Driver driver(options);
    FrameMeter meter(driver);
    FillRestaurant(driver);
    meter.Restart();
    constexpr int kMinutes = 4;
    ServeCrowd(driver, kMinutes * 60);
    Print({"slowest frame, serving the full restaurant", meter.SlowestMilliseconds(), "ms", kFrameTarget,
           kFrameGoal, fmt::format("{} minutes, saving to disk", kMinutes)});
  }
  std::filesystem::remove_all(saves);
}

}  // namespace

void MeasureFrames() {
  std::vector<ScreenCost> costs;
  MeasureEveryPicture(costs);
  MeasureDoubleColourBomb(costs);
  const auto count = [&](auto over) { return std::ranges::count_if(costs, over); };
  const auto cpu = std::ranges::max(costs, {}, &ScreenCost::cpu99);
  Print({"CPU a frame, p99, worst screen: " + cpu.name, cpu.cpu99, "ms", kCpuTarget, kCpuGoal,
         fmt::format("of {}, {} over {} ms; worst: {}", costs.size(),
                     count([](const ScreenCost& cost) { return cost.cpu99 > kCpuGoal; }), kCpuGoal,
                     Worst(costs, &ScreenCost::cpu99, "{}{} {:.2f}"))});
  // A screen that never came to rest is named, with what its last frame drew, beside the figure.
  std::vector<ScreenCost> resting;
  std::string restless;
  for (const ScreenCost& cost : costs) {
    if (cost.atRest)
      resting.push_back(cost);
    else
      restless +=
          fmt::format("{} {} ({})", restless.empty() ? "; never at rest:" : ",", cost.name, cost.drawCalls);
  }
  const auto draws = std::ranges::max(resting, {}, &ScreenCost::drawCalls);
  Print({"draw calls at rest, worst screen: " + draws.name, static_cast<double>(draws.drawCalls), "",
         kDrawCallTarget, kDrawCallGoal,
         fmt::format("of {}, {} over {}; worst: {}{}", resting.size(),
                     std::ranges::count_if(
                         resting, [](const ScreenCost& cost) { return cost.drawCalls > kDrawCallGoal; }),
                     kDrawCallGoal, Worst(resting, &ScreenCost::drawCalls, "{}{} {}"), restless)});
}

void MeasureOpenings() {
  std::vector<std::string> panels;
  {
    Driver lister(RestaurantOptions());
    panels = GalleryNames(lister);
  }
  PrintSlowest("first opening of a panel", panels, OpenOverNoPopUp);
  PrintSlowest("entering a level", {"1", "10", "63", "93", "150", "250"},
               [](Driver& driver, const std::string& level) { EnterLevel(driver, std::stoi(level)); });
  PrintSlowestServing();
}

void MeasureHeadlessPlay() {
  Driver driver(RestaurantOptions());
  FillRestaurant(driver);
  // Whatever else the machine does only ever slows a play down, so the fastest of a few is the driver's pace.
  static constexpr int kPlays = 3;
  const auto measure = [](const std::string& what, const auto& before, const auto& play, const auto& after) {
    double best = 0;
    for (int round = 0; round < kPlays; ++round) {
      before();
      const double gameStart = GameTime();
      const std::clock_t cpuStart = std::clock();
      play();
      best = std::max(best, (GameTime() - gameStart) * CLOCKS_PER_SEC / (std::clock() - cpuStart));
      after();
    }
    Print({"playing without drawing: " + what,
           best,
           "x",
           100,
           100,
           fmt::format("by CPU time, the fastest of {}", kPlays),
           {},
           /*moreIsBetter=*/true});
  };
  const auto nothing = [] {};
  measure("full restaurant", nothing, [&] { ServeCrowd(driver, 100); }, nothing);
  measure(
      "a level", [&] { EnterLevel(driver, kLargeLevel); }, [&] { driver.Run("autoplay"); },
      [&] { LeaveLevel(driver); });
}

}  // namespace simmer
