#pragma once

#include "drive/Driver.h"

namespace simmer {

/// Buys on the management screen, by real taps.
class Shopper {
 public:
  explicit Shopper(Driver& driver) : driver_(driver) {}

  /// Buys the cheapest fixture, dish or staff level that the player can have now, and leaves its dialogs
  /// open. False when there is none.
  bool BuyCheapest();

 private:
  Driver& driver_;
};

}  // namespace simmer
