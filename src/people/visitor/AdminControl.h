#pragma once

#include "people/Person.h"
#include "people/queues/WayPointManager.h"
#include "people/skeletons/AdminSpineBase.h"
#include "people/walking/StreetOrder.h"

namespace simmer {

enum class AdminState { None, Enter, Ording, Back };

/// The visitor: walks in, waits with an exclamation mark until she is tapped, offers her gift and leaves.
class AdminControl : public Person<AdminSpineBase> {
 public:
  void InitValues();

  Observable<AdminState> nowState;
  /// She is waiting to be tapped.
  bool PlayerIsCanClick = false;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void WalkTo(PointType point, Action arrived);
  void WalkIn();
  void Wait();
  void OfferGift();
  void WalkOut();
  void EndVisit();

  StreetOrder streetOrder_;
};

}  // namespace simmer
