/*
 * Opens the management popup and its detail panels for the gallery. The ManagePanel blocks share
 * OpenManagement, which first builds up a richer restaurant and then hands back the panel, so that
 * a block can go on to switch its tab. The detail panels open directly and skip that step; a block
 * that needs more state sets it just before.
 */
#include "drive/Gallery.h"
#include "restaurant/GameDate.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "screens/manage/ManagePanel.h"
#include "screens/manage/dishes/DishShop.h"
#include "screens/manage/dishes/FoodDetailsPanel.h"
#include "screens/manage/dishes/FoodUpPanel.h"
#include "screens/manage/fixtures/FixDetailsPanel.h"
#include "screens/manage/staff/StaffDetailsPanel.h"

namespace simmer {
namespace {

using enum LaborerData::RoleType;

/// The screen of a player who has been playing for a while.
ManagePanel& OpenManagement() {
  GameDate::Instance().AddCoins(3000);
  FitmentControl::Instance().Using(FitymentType::Seat, 1, 2);
  FoodData::SetData(1, 3, true, true);
  FoodData::SetData(2, 2, true, true);
  LaborerData::UpdateData(Chef, 3);
  LaborerData::UpdateData(Usher, 10);
  return UIManager::Instance().ShowPopUp<ManagePanel>();
}

void OpenFixture(std::string_view id) {
  // The id must be one from the list, because the result of the search is dereferenced directly.
  FixDetailsPanel::Open(
      *std::ranges::find(FitmentControl::Instance().GetAllInfo(), id, &FitmentLookInfo::ID));
}

}  // namespace

GALLERY(ManagePanel) { OpenManagement(); }
GALLERY(ManagePanel_dishes) { OpenManagement().DishsTogClick(true); }
GALLERY(ManagePanel_staff) { OpenManagement().StaffTogClick(true); }

GALLERY(FixDetailsPanel) { OpenFixture("4_2"); }
GALLERY(FixDetailsPanel_video) { OpenFixture("1_1_3"); }
GALLERY(FixDetailsPanel_inUse) { OpenFixture("2_1"); }

GALLERY(FoodDetailsPanel) { FoodDetailsPanel::Open(FoodInfoMgr::Instance().GetInfo(4)); }
GALLERY(FoodDetailsPanel_researching) {
  FoodLookInfo& dish = FoodInfoMgr::Instance().GetInfo(2);
  // Covers the price exactly, and has to come before Research so that the coins are in hand.
  GameDate::Instance().AddCoins(dish.NeedCoins);
  DishShop::Research(dish);
  FoodDetailsPanel::Open(dish);
}

GALLERY(FoodUpPanel) { FoodUpPanel::Open(1); }
GALLERY(FoodUpPanel_top) {
  FoodData::SetData(12, 3, true, true);
  FoodUpPanel::Open(12);
}

GALLERY(StaffDetailsPanel) { StaffDetailsPanel::Open(Chef); }
GALLERY(StaffDetailsPanel_cashier) {
  LaborerData::UpdateData(Cashier, 9);
  StaffDetailsPanel::Open(Cashier);
}

}  // namespace simmer
