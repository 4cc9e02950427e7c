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
#include "people/customers/CharacterManager.h"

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

struct ScreenCost {
  std::string name;
  double cpu99 = 0;
  int drawCalls = 0;
};

void FillRestaurant(Driver& driver) {
  OpenRestaurant(driver);
  ExpandRestaurant();
  ServeCrowd(driver, kSecondsToFill);
}

ScreenCost Measure(Driver& driver, FrameMeter& meter, std::string name) {
  driver.Wait(1);
  LoadKeptPages();
  meter.Restart();
  driver.Wait(kSecondsOnScreen);
  return {std::move(name), meter.CpuMilliseconds99(), meter.MostDrawCalls()};
}

/// The full restaurant alone, and then with each gallery picture left open over it.
void MeasureEveryPicture(std::vector<ScreenCost>& costs) {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  FillRestaurant(driver);
  costs.push_back(Measure(driver, meter, "full restaurant"));
  for (const std::string& name : GalleryNames(driver)) {
    OpenOverNoPopUp(driver, name);
    costs.push_back(Measure(driver, meter, name));
    UIManager::Instance().HideAllPopUp();
    if (GameScene::Existing()) LeaveLevel(driver);
    ServeCrowd(driver, 1);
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
  costs.push_back({"double colour bomb", meter.CpuMilliseconds99(), meter.MostDrawCalls()});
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
  const auto draws = std::ranges::max(costs, {}, &ScreenCost::drawCalls);
  Print({"CPU a frame, p99, worst screen: " + cpu.name, cpu.cpu99, "ms", kCpuTarget, kCpuGoal,
         fmt::format("of {}, {} over {} ms; worst: {}", costs.size(),
                     count([](const ScreenCost& cost) { return cost.cpu99 > kCpuGoal; }), kCpuGoal,
                     Worst(costs, &ScreenCost::cpu99, "{}{} {:.2f}"))});
  Print({"draw calls, worst screen: " + draws.name, static_cast<double>(draws.drawCalls), "", kDrawCallTarget,
         kDrawCallGoal,
         fmt::format("of {}, {} over {}; worst: {}", costs.size(),
                     count([](const ScreenCost& cost) { return cost.drawCalls > kDrawCallGoal; }),
                     kDrawCallGoal, Worst(costs, &ScreenCost::drawCalls, "{}{} {}"))});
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
  const auto measure = [](const std::string& what, const auto& play) {
    const double gameStart = GameTime();
    const std::clock_t cpuStart = std::clock();
    play();
    const double pace = (GameTime() - gameStart) * CLOCKS_PER_SEC / (std::clock() - cpuStart);
    Print(
        {"playing without drawing: " + what, pace, "x", 100, 100, "by CPU time", {}, /*moreIsBetter=*/true});
  };
  measure("full restaurant", [&] { ServeCrowd(driver, 300); });
  EnterLevel(driver, kLargeLevel);
  measure("a level", [&] { driver.Run("autoplay"); });
}

}  // namespace simmer
