#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The timed chance on the withdrawal screen: its toggle, its countdown, and the consolation for a missed
/// one.
class TimedChanceCard : public Component {
 public:
  /// Selects a running chance and counts it down.
  void Refresh();
  /// Shortly offers the consolation if one is due and not already on its way.
  void ConsoleIfMissed();
  /// Ends the countdown, and drops a consolation that has not shown yet.
  void Stop();

  Event<> onRanOut;
  /// The red coins that the consolation has just paid.
  Event<int> onConsoled;

  Ref<Toggle> toggleLucky;
  Ref<Text> txtTime, txtTimeH, txtHint;
  Ref<Image> imgFinger;
  SIMMER_BIND(Component, toggleLucky, txtTime, txtTimeH, txtHint, imgFinger)

 private:
  void ShowChance(bool running);
  void CountDownTime();
  void OfferConsolation();

  Job countdown_, consolation_;
};

}  // namespace simmer
