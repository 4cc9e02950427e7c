/*
 * Builds one row per dish from the shared records and later redraws those rows in place.
 */
#include "screens/manage/dishes/DishesAreaControl.h"

#include "restaurant/dishes/FoodInfoMgr.h"
#include "screens/manage/dishes/DishesItem.h"

namespace simmer {

SIMMER_COMPONENT(DishesAreaControl);

// The dialogs call this without knowing whether the list was ever built; if not, nothing happens.
void DishesAreaControl::RefreshExisting() {
  if (DishesAreaControl* list = Existing()) list->RefrishItem();
}

void DishesAreaControl::InitValues() {
  FoodData::Init();
  dishsAllInfos = FoodInfoMgr::Instance().GetAllInfo();
}

void DishesAreaControl::CreatAreaItem() {
  InitValues();
  for (FoodLookInfo* dish : dishsAllInfos) {
    Node& row = Instantiate("Prefabs/Uiitem/ManageItem/dishesItem", &GetNode());
    row.name = fmt::format("dish_{}", dish->ID);
    row.Get<DishesItem>().RefrishUi(*dish);
  }
}

// Adds and removes no rows, so the set of dishes stays as CreatAreaItem found it.
void DishesAreaControl::RefrishItem() {
  for (DishesItem* row : GetNode().GetAll<DishesItem>()) row->CheckRefrishUi();
}

}  // namespace simmer
