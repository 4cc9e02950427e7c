/*
 * Turns the kind of sale now running into a speed factor, 2 in HotTime and 1 otherwise, for
 * `apply`.
 */
#include "people/staff/Haste.h"

#include "restaurant/boosts/HotSellControl.h"

namespace simmer {

void FollowHaste(Owner& owner, std::function<void(float)> apply) {
  constexpr float kHotSaleHaste = 2;
  HotSellControl::Instance().NowActiveType.Subscribe(
      owner, [apply](HotActiveType sale) { apply(sale == HotActiveType::HotTime ? kHotSaleHaste : 1); });
}

}  // namespace simmer
