#pragma once

#include "foundation/Singlton.h"
#include "foundation/time/CountDown.h"

namespace simmer {

/// Holds the countdowns, and saves them every second and when the game ends.
class CountDownMgr : public Singlton<CountDownMgr> {
 public:
  CountDownMgr();

  /// Only makes sure that the manager exists.
  void Init() {}
  void LoadData();
  void SaveData() const;

  CountDown mCountDown;
};

}  // namespace simmer
