#pragma once

#include "drive/UnrulyHost.h"

namespace simmer {

/// Plays without understanding, and fails on an engine error, a negative count or a screen with no way on.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  void Play(int events);

 private:
  void Act();
  void TapSomething();
  void PlayBoardMove();
  void VisitBackground();
  void Relaunch(double secondsLater);
  void Wait(double seconds);
  void CheckWayOn();

  /// One of the points where a tap would do something.
  std::optional<Vec2> PickTarget();

  Driver& driver_;
  Random random_;
  UnrulyHost host_;
  std::string lastScreen_;
  int eventsOnScreen_ = 0;
};

}  // namespace simmer
