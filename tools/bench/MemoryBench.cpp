// The memory of the game as the program runs it: in a window of a virtual display, on the desktop's sound,
// saves and network, but on a simulated clock, so that two hours of play take minutes.

#include <iostream>
#include <sstream>

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Megabytes.h"
#include "bench/Process.h"
#include "bench/Scenarios.h"
#include "drive/Gallery.h"
#include "engine/gfx/Assets.h"
#include "platform/CurlHttp.h"
#include "platform/SdlAudio.h"
#include "platform/SdlWindow.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;

constexpr double kTwoHours = 2 * 60 * 60;
/// The pools and the glyph page are still filling before this.
constexpr double kWarmUp = kTwoHours / 4;
/// The game's window fills nine tenths of the desktop's height: here, 750 x 1335, about the canvas.
constexpr Vec2 kDesktop{1000, 1483};
constexpr double kTarget = 100, kGoal = 60;

double FloorMegabytes(int width, int height) {
  Process bare = BareWindow(width, height);
  bare.ReadLine();
  return std::stod(bare.ReadLine());
}

/// Draws every frame and loads its pictures, as the program does, and loads the kept pages between frames.
/// Software rendering is too slow to send them all to the window: those that bring pictures go, as the
/// driver lets go of the textures released only once it has drawn a frame, and one in so many of the others.
void DrawEveryFrame(Driver& driver, int showEvery) {
  driver.afterFrame = [&driver, showEvery, count = 0]() mutable {
    const DrawList& frame = driver.Running().Prepare();
    if (count++ % showEvery == 0 || Sprites().Pages().Arrived() > 0) driver.Show(frame);
    Sprites().Pages().WarmUpStep();
  };
}

void LoadEveryCue(SdlAudio& audio) {
  for (const fs::path file : Content().List("sound")) {
    const std::string cue = file.stem();
    cue.ends_with("_bgm") ? audio.PlayMusic(cue) : audio.PlaySound(cue);
  }
}

int VisitEveryPanel(Driver& driver) {
  const std::vector<std::string> names = GalleryNames(driver);
  for (const std::string& name : names) {
    OpenOverNoPopUp(driver, name);
    driver.Wait(1);
    UIManager::Instance().HideAllPopUp();
    driver.Wait(0.5);
  }
  return static_cast<int>(names.size());
}

/// Two minutes in the restaurant, and then a level, until that much of the game's time has passed.
void PlayUntil(Driver& driver, double time, int& level) {
  while (GameTime() < time) {
    ServeCrowd(driver, 120);
    EnterLevel(driver, ++level);
    driver.Run("autoplay");
    LeaveLevel(driver);
  }
}

}  // namespace

void TourInWindow(const fs::path& saveFolder) {
  SdlWindow window("咕嘟小馆");
  SdlAudio audio;
  const CurlHttp http;
  DriverOptions options = RestaurantOptions();
  options.saveFolder = saveFolder;
  options.window = &window;
  options.sound = &audio;
  options.screen = window.PixelSize();
  Driver driver(options);

  DrawEveryFrame(driver, 20);
  SkipBoosterTutorials(driver);
  driver.Launch();
  std::cout << options.screen.x << ' ' << options.screen.y << ' ' << Megabytes("VmHWM:") << std::endl;
  driver.Run("until MainPanel\nwait 1.5");
  LoadEveryCue(audio);
  ExpandRestaurant();
  int level = 0;
  PlayUntil(driver, GameTime() + 1, level);
  const int pictures = VisitEveryPanel(driver);
  std::cout << Megabytes("VmHWM:") << ' ' << pictures << std::endl;

  DrawEveryFrame(driver, 600);
  const double start = GameTime();
  PlayUntil(driver, start + kWarmUp, level);
  const double warm = Megabytes("VmRSS:");
  PlayUntil(driver, start + kTwoHours, level);
  std::cout << Megabytes("VmHWM:") << ' ' << level << ' ' << warm << ' ' << Megabytes("VmRSS:") << std::endl;
}

void MeasureMemory() {
  const VirtualDisplay display(kDesktop);
  const fs::path saves = Sibling("bench-tour-saves");
  fs::remove_all(saves);
  {
    Process program({Sibling("simmer-bench"), kTourOption, saves});
    int width = 0, height = 0;
    double first = 0;
    std::istringstream(program.ReadLine()) >> width >> height >> first;
    const double floor = FloorMegabytes(width, height);
    Print({"memory at the first frame", first, "MB", kTarget, kGoal,
           fmt::format("{}x{} window", width, height), floor});

    double peak = 0;
    int pictures = 0;
    std::istringstream(program.ReadLine()) >> peak >> pictures;
    Print({"peak memory after every screen", peak, "MB", kTarget, kGoal,
           fmt::format("both scenes and {} gallery pictures in one run", pictures), floor});

    int levels = 0;
    double warm = 0, end = 0;
    std::istringstream(program.ReadLine()) >> peak >> levels >> warm >> end;
    Print({"peak memory after two hours more", peak, "MB", kTarget, kGoal,
           fmt::format("{} levels; {:.1f} MB after half an hour, {:.1f} at the end", levels, warm, end),
           floor});
  }
  fs::remove_all(saves);
}

}  // namespace simmer
