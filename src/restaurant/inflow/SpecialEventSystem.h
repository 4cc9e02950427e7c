#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

enum class SpecialType {
  None,
  BaoChang,  ///< A booked-out evening.
  MingXing,  ///< A star guest.
  GetMoney,  ///< The visitor waits with a gift.
};

/// The special event that the restaurant is in.
class SpecialEventSystem : public Singlton<SpecialEventSystem> {
 public:
  /// Makes the visitor's scheduler, once.
  void Init();
  void BaochangLogic() { NowSpecialType.Set(SpecialType::BaoChang); }
  void MingxingOrderFood() { NowSpecialType.Set(SpecialType::MingXing); }
  bool IsBookedOut() const { return NowSpecialType.Get() == SpecialType::BaoChang; }

  Observable<SpecialType> NowSpecialType;
  bool IsInit = false;
};

}  // namespace simmer
