#pragma once

#include "drive/Driver.h"
#include "drive/Expansion.h"

// Ways to bring the game into the states that are measured.

namespace simmer {

/// The variant whose restaurant serves meals.
DriverOptions RestaurantOptions();

/// The saved record that marks the booster tutorials as seen.
inline constexpr const char* kBoosterTutorialsKey = "PBPropGuideData_key";
inline constexpr const char* kBoosterTutorialsSeen = R"({"mdic_guideInfo":{"1":true,"5":true}})";
/// Before the launch: the booster tutorials would hold the taps.
void SkipBoosterTutorials(Driver& driver);
/// Starts the game and waits for the main screen.
void OpenRestaurant(Driver& driver);
/// As the game does in the background, during its title screen.
void LoadKeptPages();
/// Keeps the door queue and the larder full for that long, and closes what pops up.
void ServeCrowd(Driver& driver, int seconds);

/// Shows a gallery picture over what the game shows, but over no popup left open. A red envelope comes by
/// itself now and then, and may come while the picture is staged and cover a button that staging taps: then
/// it is closed, and the picture is staged again.
void OpenOverNoPopUp(Driver& driver, const std::string& name);

/// Goes from the restaurant into a level, and waits for the player's turn.
void EnterLevel(Driver& driver, int level);
void LeaveLevel(Driver& driver);

}  // namespace simmer
