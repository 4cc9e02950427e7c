#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Megabytes.h"
#include "bench/Process.h"
#include "bench/Scenarios.h"
#include "drive/Gallery.h"
#include "platform/CurlHttp.h"
#include "platform/SdlAudio.h"

namespace simmer {
namespace {

constexpr double kTwoHours = 2 * 60 * 60;
/// The pools and the glyph page are still filling before this.
constexpr double kWarmUp = kTwoHours / 4;

double FloorMegabytes(Vec2 screen) {
  Process bare = BareWindow(static_cast<int>(screen.x), static_cast<int>(screen.y));
  bare.ReadLine();
  return std::stod(bare.ReadLine());
}

/// Draws every so many frames: software rendering is too slow for them all.
void DrawEvery(Driver& driver, int frames) {
  driver.afterFrame = [&driver, frames, count = 0]() mutable {
    if (count++ % frames == 0) driver.Show();
  };
}

void LoadEveryCue(SdlAudio& audio) {
  for (const std::filesystem::path file : Content().List("sound")) {
    const std::string cue = file.stem();
    cue.ends_with("_bgm") ? audio.PlayMusic(cue) : audio.PlaySound(cue);
  }
}

int VisitEveryPanel(Driver& driver) {
  const std::vector<std::string> names = GalleryNames(driver);
  for (const std::string& name : names) {
    OpenGalleryPicture(driver, name);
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

void MeasureMemory() {
  Driver driver(RestaurantOptions());
  const double floor = FloorMegabytes(driver.options.screen);
  // The driver has stand-ins for these two, so the real ones are added to the account.
  const CurlHttp http;
  SdlAudio audio;

  DrawEvery(driver, 20);
  OpenRestaurant(driver);
  LoadKeptPages();
  LoadEveryCue(audio);
  ExpandRestaurant();
  int level = 0;
  PlayUntil(driver, GameTime() + 1, level);
  const int pictures = VisitEveryPanel(driver);
  Print({"peak memory after every screen", Megabytes("VmHWM:"), "MB", 100,
         fmt::format("both scenes and {} gallery pictures in one run", pictures), floor});

  DrawEvery(driver, 600);
  const double start = GameTime();
  PlayUntil(driver, start + kWarmUp, level);
  const double warm = Megabytes("VmRSS:");
  PlayUntil(driver, start + kTwoHours, level);
  const double end = Megabytes("VmRSS:");
  Print({"peak memory after two hours more", Megabytes("VmHWM:"), "MB", 100,
         fmt::format("{} levels; {:.1f} MB after half an hour, {:.1f} at the end", level, warm, end), floor});
}

}  // namespace simmer
