#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "rewards/capsule/CapsulePrize.h"

namespace simmer {

/// The course of one capsule draw, which costs the reached quest. It goes on when the screen is closed,
/// and its prize is kept until it is collected.
class CapsuleDraw : public Singlton<CapsuleDraw> {
 public:
  static CapsulePrize PickPrize();
  static bool IsQuestReached();
  static bool HasDrawsLeft();

  /// A draw is pending from its start until its prize is collected, or its withdrawal answered.
  bool IsUnlocked() const;
  /// Spends the quest on a draw, whose prize popup opens three seconds later.
  CapsulePrize Start();
  /// Opens the popup of the prize that waits to be collected, if there is one and its capsule is out.
  void OfferPrize();

  /// The quest, the counts or the lock have changed.
  Event<> onChanged;
  Event<CapsulePrize> onFragmentsCollected;

 private:
  void Collect();
  void CollectFragments(CapsulePrize prize, int count);
  void CollectRedCoins(int coins);
  void CollectCash(float yuan);
  static void BookCash(float yuan);
  void Finish();

  /// The machine is running, or a withdrawal is unanswered.
  bool busy_ = false;
};

}  // namespace simmer
