/*
 * Gives screens one object through which to read and change the double award: calls pass to the
 * static record in DoubleAwardData, while two observables beside it announce changes and are not
 * saved.
 */
#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "rewards/double_award/DoubleAwardData.h"

namespace simmer {

/// The screens' view of the timed double award.
class DoubleAwardDataControl : public Singlton<DoubleAwardDataControl> {
 public:
  void SetBtnClick(bool open) { isBtnClick.Set(open); }
  void SetDoubleTimeState(bool running) {
    // The record changes before the observable, so a listener that asks isDoubleTime() sees the
    // new state.
    DoubleAwardData::SetDoubleTimeState(running);
    isDoubleDowmTime.Set(running);
  }

  bool isDoubleTime() const { return DoubleAwardData::mdata().isDoubleTime; }
  int DownTime() const { return DoubleAwardData::mdata().downTimesecond; }
  // Counts uses left, not spent.
  int DayDoubleTimes() const { return DoubleAwardData::mdata().dayNums; }

  void UseDayDoubleNums(int num) { DoubleAwardData::UseDayDoubleNums(num); }
  void StartDownTime(Text& text) { DoubleAwardData::StartDownTime(text); }
  void InitDownTime(int num) { DoubleAwardData::InitDownTime(num); }
  void AddDownTime() { DoubleAwardData::AddDownTime(); }

  Observable<bool> isDoubleDowmTime;
  /// A dialog that offers double earnings is open.
  Observable<bool> isBtnClick;
};

}  // namespace simmer
