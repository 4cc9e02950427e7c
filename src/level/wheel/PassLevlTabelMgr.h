#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// Counts the levels won since the last turn of the prize wheel.
class PassLevlTabelMgr : public Singlton<PassLevlTabelMgr> {
 public:
  static constexpr int PassLevelMax = 3;

  int PassLevel() const;
  void SetPassLevel(int wins);

  bool IsGoLottery() const { return PassLevel() >= PassLevelMax; }
  std::string GetDir() const;
  float GetSlidervalue() const { return static_cast<float>(PassLevel()) / PassLevelMax; }
  std::string GetSliderText() const;
};

}  // namespace simmer
