/*
 * Answers what the player can afford and formats, counts and marks it for the purchase screens.
 */
#include "screens/manage/Spending.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "foundation/GameVersionControl.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

bool UsesPopularity() { return GameVersionControl::VersionIndex() == 1; }

// Outside variant 1 this is false for any amount, so callers need no variant check of their own.
bool LacksPopularity(double needed) {
  return UsesPopularity() && needed > GameDate::Instance().Data().popularity;
}

// A price of 500 with 420 coins gives 80; with 600 coins it gives 0.
double Shortfall(double price) { return std::max(price - GameDate::Instance().Data().Coin, 0.0); }

std::string PriceText(double price) { return GameUnit::Unit(price, 2); }

void CountForQuest(Purchase purchase) {
  // The enumerators count up from 11, so DishLevel is sent as 13.
  MainGameMgr::Instance().UpFoodOrStaff(static_cast<int>(purchase), 1);
}

void MarkCondition(const Node& row, bool met) {
  row.Get<Image>("bg").SetSprite(met ? "ManagePanel/row" : "ManagePanel/row_unmet");
  row.Get<Image>("point").SetSprite(met ? "Icons/success" : "Icons/failure");
}

}  // namespace simmer
