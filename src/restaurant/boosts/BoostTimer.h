/*
 * Follows the boost's active type: a running type starts the countdown, and `None` starts the
 * cycle of offers. The countdown ends by setting `None` itself, which leads back to the offers.
 * Both countdowns move only in `FixedUpdate`.
 */
#pragma once

#include "engine/data/Numbers.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "foundation/time/ReminTime.h"
#include "restaurant/boosts/BoostState.h"

namespace simmer {

/// Counts a running boost down in fixed steps, and between boosts lets its offer icon come and go.
template <class Type>
class BoostTimer : public Component {
 public:
  ReminTime mIconStandTime;
  ReminTime mBuffRemainTime;

 protected:
  /// `offerStep` is what each fixed step takes off the offer's countdown.
  void Watch(BoostState<Type>& boost, Type offered, float offerStep) {
    boost_ = &boost;
    boost.NowActiveType.Subscribe(*this, [=, this](Type running) {
      mIconStandTime.mIsRun = false;
      offers_.Stop();
      if (running != Type::None) return CountDown();
      offers_ = StartRoutine(CycleOffers(offered, offerStep));
    });
  }

  virtual void OnBoostOver() {}

 private:
  static auto ShowIn(Observable<std::string>& text) {
    return [&text](float seconds) { text.Set(Fixed(seconds, 2)); };
  }

  void FixedUpdate() override {
    mIconStandTime.Update(kFixedStep);
    mBuffRemainTime.Update(kFixedStep);
  }

  void CountDown() {
    mBuffRemainTime.Active(boost_->mBuffTime, kFixedStep, ShowIn(boost_->ActiveRemainTime), [this] {
      // Set before `OnBoostOver`, so that what it opens already finds the boost over.
      boost_->NowActiveType.Set(Type::None);
      OnBoostOver();
    });
  }

  Routine CycleOffers(Type offered, float step) {
    while (true) {
      co_await Seconds(boost_->mShowTimeDis);
      boost_->NowShowActiveTypeIcon.Set(offered);
      // The step decides how long an offer really lasts: 10 seconds on the display take about 1000
      // fixed updates at a step of 0.01.
      mIconStandTime.Active(boost_->mShowStandTime, step, ShowIn(boost_->ActiveIconShowTimeRemain), {});
      co_await Until([this] { return !mIconStandTime.mIsRun; });
      boost_->NowShowActiveTypeIcon.Set(Type::None);
    }
  }

  // Not owned, and null until `Watch` is called.
  BoostState<Type>* boost_ = nullptr;
  Job offers_;
};

}  // namespace simmer
