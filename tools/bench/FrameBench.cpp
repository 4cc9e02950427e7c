// What frames cost: the busiest ones, those that open something, and those that nobody looks at.

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/FrameMeter.h"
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

void PrintFrames(const std::string& scene, const FrameMeter& meter, std::string note) {
  Print({"CPU a frame, p99: " + scene, meter.CpuMilliseconds99(), "ms", 2, std::move(note)});
  Print({"draw calls, most: " + scene, static_cast<double>(meter.MostDrawCalls()), "", 40});
}

void FillRestaurant(Driver& driver) {
  OpenRestaurant(driver);
  ExpandRestaurant();
  ServeCrowd(driver, kSecondsToFill);
}

void MeasureFullRestaurant() {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  FillRestaurant(driver);
  LoadKeptPages();
  meter.Restart();
  ServeCrowd(driver, 30);
  PrintFrames("full restaurant", meter,
              fmt::format("{} customers", CharacterManager::Instance().mAllCharacter.size()));
}

void MeasureDoubleColourBomb() {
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
  PrintFrames("double colour bomb", meter,
              fmt::format("{} cells, {} points", cells.Size(), scene.State().score));
}

void MeasureWithdrawalScreen() {
  Driver driver(RestaurantOptions());
  FrameMeter meter(driver);
  FillRestaurant(driver);
  OpenGalleryPicture(driver, "WithdrawUI");
  driver.Wait(1);
  LoadKeptPages();
  meter.Restart();
  driver.Run("wait 5\ntap WithdrawUI/btnLucky\nwait 5");
  PrintFrames("withdrawal screen", meter, "over the full restaurant, scrolled, with its wheel turning");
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

void PrintSlowest(Figure figure, const std::vector<std::string>& cases, const Opener& open) {
  const auto times = FirstTimes(cases, open);
  figure.measured = times.begin()->first;
  figure.note = fmt::format("median of {}: {:.1f}; slowest:", times.size(),
                            std::next(times.begin(), std::ssize(times) / 2)->first);
  for (const auto& [time, name] : times | std::views::take(3)) {
    figure.note += fmt::format(" {} ({:.1f})", name, time);
  }
  Print(figure);
}

}  // namespace

void MeasureFrames() {
  MeasureFullRestaurant();
  MeasureDoubleColourBomb();
  MeasureWithdrawalScreen();
}

void MeasureOpenings() {
  std::vector<std::string> panels;
  {
    Driver lister(RestaurantOptions());
    panels = GalleryNames(lister);
  }
  PrintSlowest({"slowest first opening of a panel", 0, "ms", 16}, panels, OpenGalleryPicture);
  PrintSlowest({"loading a level", 0, "ms", 50}, {"1", "10", "63", "93", "150", "250"},
               [](Driver& driver, const std::string& level) { EnterLevel(driver, std::stoi(level)); });
}

void MeasureHeadlessPlay() {
  Driver driver(RestaurantOptions());
  FillRestaurant(driver);
  const auto measure = [](const std::string& what, const auto& play) {
    const double gameStart = GameTime();
    const std::clock_t cpuStart = std::clock();
    play();
    const double pace = (GameTime() - gameStart) * CLOCKS_PER_SEC / (std::clock() - cpuStart);
    Print({"playing without drawing: " + what, pace, "x", 100, "by CPU time", {}, /*moreIsBetter=*/true});
  };
  measure("full restaurant", [&] { ServeCrowd(driver, 300); });
  EnterLevel(driver, kLargeLevel);
  measure("a level", [&] { driver.Run("autoplay"); });
}

}  // namespace simmer
