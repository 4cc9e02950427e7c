#pragma once

#include <map>
#include <string>

#include "drive/Driver.h"

namespace simmer {

/// A sensible player of the restaurant, by real taps: keeps the queue filled, takes orders, claims quests,
/// buys the cheapest thing on offer, and plays a few levels now and then. Of the videos it watches only those
/// for tables, envelopes and a rush of guests every five minutes, and none that pays coins or food.
class SteadyPlayer {
 public:
  explicit SteadyPlayer(Driver& driver) : driver_(driver) {}

  /// Plays for at least that long, and ends on the bare main screen. Fails on a dialog that it cannot leave.
  void Play(double seconds);

  int purchases = 0;
  /// The longest time in the hall between two purchases.
  double longestSaving = 0;
  double secondsWithoutFood = 0;
  /// Levels refused for lack of popularity.
  int refusals = 0;
  int mostDialogsAtOnce = 0;
  /// How often each dialog came up.
  std::map<std::string, int> dialogs;

 private:
  void AnswerDialogs();
  /// Does the one most pressing thing.
  void TendHall();
  bool TapBubble();
  bool CallCustomer();
  void PlayLevels();
  /// False when the node cannot be tapped now.
  bool TryTap(Node& node);

  Driver& driver_;
  double saving_ = 0;
  double sinceLevels_ = 0;
  double nextRush_ = 0;
  bool wasRefused_ = false;
};

}  // namespace simmer
