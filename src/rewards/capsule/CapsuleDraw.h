#pragma once

#include <string>

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The numbers also name the capsules' sprites.
enum class CapsulePrize { PhoneFragments = 1, TabletFragments, RedCoins, Cash };

/// The course of one capsule draw, which costs the reached quest. It goes on when the screen is closed.
class CapsuleDraw : public Singlton<CapsuleDraw> {
 public:
  static CapsulePrize PickPrize();
  static bool IsQuestReached();
  static bool HasDrawsLeft();

  /// A draw is pending from its start until its prize is collected, or its withdrawal answered.
  bool IsUnlocked() const { return IsQuestReached() && !pending_; }
  /// Starts a draw, whose prize popup opens three seconds later.
  CapsulePrize Start();
  /// Ends the pending draw, paid or not.
  void Finish();

  /// The quest, the counts or the lock have changed.
  Event<> onChanged;
  Event<CapsulePrize> onFragmentsCollected;

 private:
  void OfferPrize(CapsulePrize prize);
  void CollectFragments(CapsulePrize prize, int count);
  void CollectRedCoins(int coins);
  void CollectCash(float yuan);
  static void BookCash(float yuan);

  bool pending_ = false;
};

}  // namespace simmer
