/*
 * Keeps the food counter's text in step with the stock and reacts to two thresholds, one for the
 * hand and one for the offer.
 */
#include "screens/main/UI_Food.h"

#include "restaurant/GameDate.h"
#include "restaurant/manager/FoodOffers.h"
#include "ui/UIExtension.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

constexpr int kOfferUpTo = 20;

void OfferFood() {
  // With 35 left the hand already points here, but a tap offers nothing until the stock is 20 or
  // less.
  if (GameDate::Instance().GetFood() <= kOfferUpTo) FoodOffers::FromCounter();
}

}  // namespace

SIMMER_COMPONENT(UI_Food);

void UI_Food::Start() {
  GameDate::Instance().RemainFood.Subscribe(*this, [this](int food) {
    mText->SetText("食物:{}", food);
    if (food < kLowFood) ShowFingerManager::Instance().ShowFinger(&GetNode());
  });
  AddOverrideListen(*mBtn, OfferFood);
}

}  // namespace simmer
