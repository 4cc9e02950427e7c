#include "restaurant/manager/ShortageOffers.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "restaurant/dishes/FoodData.h"

namespace simmer {

void ShortageOffers::OfferFood() {}

void ShortageOffers::OfferCoins(std::function<void(bool)>) {}

double ShortageOffers::CoinGrant() {
  double dearest = 0;
  for (const Config_Dishes& dish : Tables().GetList<Config_Dishes>()) {
    const FoodData::Data* state = FoodData::GetInfo(dish.ID);
    if (state && state->IsUnlock) dearest = std::max(dearest, dish.Price);
  }
  return CoinGrantFor(dearest);
}

double ShortageOffers::CoinGrantFor(double price) {
  if (price < 0 || price >= 3000) return price * 200;
  return price * (price <= 1000 ? 20 : price <= 2000 ? 50 : 150);
}

}  // namespace simmer
