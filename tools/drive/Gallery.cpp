/*
 * Turns the prefabs of the UI folder and the entries made with `GALLERY` into named pictures, and
 * shoots them to PNG files. Entries link themselves into one list while static objects are
 * constructed. A name is looked up there first and only then among the prefabs, so an entry named
 * like a panel replaces the plain opening of that panel. The `gallery` action quits the caller's
 * game, gives each picture a driver of its own, and relaunches the caller's game if it was
 * running.
 */
#include "drive/Gallery.h"

#include <set>

#include "drive/Command.h"
#include "ui/panels/UIRoot.h"

namespace simmer {
namespace {

constexpr double kSettleSeconds = 1.2;
/// The variant that opens in the restaurant and offers the most.
constexpr int kGalleryVariant = 1;

// Filled before main and never changed afterwards.
constinit const GalleryEntry* firstEntry = nullptr;

/// "Game.Pebblor.MyWallet" is shown as "MyWallet".
std::string ShortName(std::string_view key) { return std::string(key.substr(key.rfind('.') + 1)); }

std::vector<std::string> PanelKeys() {
  std::vector<std::string> keys;
  for (const std::string& file : Content().List("prefabs/Prefabs/UI")) {
    keys.push_back(std::filesystem::path(file).stem());
  }
  return keys;
}

DriverOptions FreshGame(const Driver& driver) {
  DriverOptions options = driver.options;
  options.saveFolder.clear();
  options.settings.variant = kGalleryVariant;
  return options;
}

}  // namespace

// Pushes itself at the head of the list: the exchange yields the old head as `next`. Entries of
// different source files are constructed in no fixed order, so `firstEntry` must already hold its
// null by then.
GalleryEntry::GalleryEntry(std::string_view name, Function stage)
    : name(name), stage(stage), next(std::exchange(firstEntry, this)) {}

std::vector<std::string> GalleryNames(Driver& driver) {
  if (!driver.IsRunning()) driver.Launch();
  // The set merges an entry with the panel of the same name and sorts the result.
  std::set<std::string> names;
  for (const std::string& key : PanelKeys()) names.insert(ShortName(key));
  for (const GalleryEntry* entry = firstEntry; entry; entry = entry->next) names.emplace(entry->name);
  return {names.begin(), names.end()};
}

void OpenGalleryPicture(Driver& driver, const std::string& name) {
  for (const GalleryEntry* entry = firstEntry; entry; entry = entry->next) {
    if (entry->name == name) return entry->stage(driver);
  }
  for (const std::string& key : PanelKeys()) {
    if (ShortName(key) == name) return void(UIManager::Instance().ShowPopUp(key));
  }
  throw EngineError("the gallery has no {}", name);
}

void StageGalleryPicture(Driver& driver, const std::string& name) {
  driver.Launch();
  driver.WaitUntil([] { return UIManager::Instance().root != nullptr; }, "the interface root");
  driver.Wait(kSettleSeconds);
  OpenGalleryPicture(driver, name);
  driver.Wait(kSettleSeconds);
}

// `gallery DIR [NAME...]`. Each picture has a game of its own, so none shows the traces of another.
DRIVE_ACTION(gallery) {
  const std::filesystem::path folder = arguments.Word();
  const bool wasRunning = driver.IsRunning();
  std::vector<std::string> names;
  while (!arguments.IsEmpty()) names.push_back(arguments.Word());
  driver.Quit();
  // The lister is destroyed at the end of this statement, before the first studio is built.
  if (Driver lister(FreshGame(driver)); names.empty()) names = GalleryNames(lister);
  for (const std::string& name : names) {
    Driver studio(FreshGame(driver));
    StageGalleryPicture(studio, name);
    studio.Shot(folder / (name + ".png"));
    studio.Quit();
  }
  if (wasRunning) driver.Launch();
}

}  // namespace simmer
