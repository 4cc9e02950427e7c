#pragma once

#include "drive/Driver.h"

// Ways to bring the game into the states that are measured.

namespace simmer {

/// The variant whose restaurant serves meals.
DriverOptions RestaurantOptions();

/// Starts the game and waits for the main screen. The kept pages are loaded, as during the title screen.
void OpenRestaurant(Driver& driver);
/// Opens every table and hires all the staff.
void ExpandRestaurant();
/// Keeps the door queue and the larder full for that long.
void ServeCrowd(Driver& driver, int seconds);

/// Goes from the restaurant into a level, and waits for the player's turn.
void EnterLevel(Driver& driver, int level);
void LeaveLevel(Driver& driver);

}  // namespace simmer
