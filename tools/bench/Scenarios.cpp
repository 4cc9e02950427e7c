/*
 * Brings a launched game into the states to be measured, partly by script lines run through the
 * Driver and partly by direct calls on the game's singletons. OpenRestaurant does the launch, and
 * the crowd and level helpers build on it, since the frames they run need a running game.
 */
#include "bench/Scenarios.h"

#include <thread>

#include "drive/Gallery.h"
#include "engine/core/Error.h"
#include "engine/gfx/Assets.h"
#include "level/entry/LevelEntry.h"
#include "people/customers/CharacterManager.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kFoodDelivery = 100;

}  // namespace

DriverOptions RestaurantOptions() { return {.settings = {.variant = 1}}; }

void SkipBoosterTutorials(Driver& driver) {
  // The record is passed as an argument, not written into the format string, where its braces
  // would be read as placeholders.
  driver.Run(fmt::format("set {} {}", kBoosterTutorialsKey, kBoosterTutorialsSeen));
}

void OpenRestaurant(Driver& driver) {
  SkipBoosterTutorials(driver);
  driver.Launch();
  driver.Run("until MainPanel\nwait 1.5");
}

// Blocks the calling thread until WarmUpStep reports nothing left to do. No game frame runs
// meanwhile.
void LoadKeptPages() {
  while (Sprites().Pages().WarmUpStep()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Each pass lasts one second of game time, so 5 seconds let in at most five customers and order at
// most 500 food. Zero or less does nothing.
void ServeCrowd(Driver& driver, int seconds) {
  for (; seconds > 0; --seconds) {
    if (CharacterManager::Instance().IsCanEnterLinUp()) CharacterManager::Instance().GetCustomer();
    if (!GameDate::Instance().FoodIsMax()) GameDate::Instance().AddFood(kFoodDelivery);
    UIManager::Instance().HideAllPopUp();
    driver.Wait(1);
  }
}

// There is one retry only: an EngineError from the second attempt reaches the caller.
void OpenOverNoPopUp(Driver& driver, const std::string& name) {
  UIManager::Instance().HideAllPopUp();
  try {
    OpenGalleryPicture(driver, name);
  } catch (const EngineError&) {
    UIManager::Instance().HideAllPopUp();
    OpenGalleryPicture(driver, name);
  }
}

void EnterLevel(Driver& driver, int level) {
  UIManager::Instance().HideAllPopUp();
  GameDate::Instance().Data().PlayingLevel = level;
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  LevelEntry::Instance().Enter(level);
  driver.Run("until_scene GameScene\nready");
}

void LeaveLevel(Driver& driver) {
  UIManager::Instance().HideAllPopUp();
  GameControlMgr::Instance().ExitGame();
  driver.Run("until_scene NullGame\nwait 3");
}

}  // namespace simmer
