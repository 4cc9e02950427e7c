/*
 * Builds the staff list, one row for each role in a fixed order, and redraws the rows on request.
 * The rows work on LaborerMgr's own records through pointers, so nothing is copied here.
 */
#include "screens/manage/staff/StaffAreaControl.h"

#include "restaurant/staff/LaborerMgr.h"
#include "screens/manage/staff/StaffItem.h"

namespace simmer {

SIMMER_COMPONENT(StaffAreaControl);

void StaffAreaControl::InitValues() {
  using enum LaborerData::RoleType;
  // This order is the order of the rows. Cleaner is left out and gets none.
  for (const auto role : {Waiter, Chef, Cashier, Usher})
    laborerAllInfos.push_back(&LaborerMgr::Instance().GetInfo(role));
}

void StaffAreaControl::CreatAreaItem() {
  if (laborerAllInfos.empty()) InitValues();
  for (LaborerInfo* role : laborerAllInfos) {
    Node& row = Instantiate("Prefabs/Uiitem/ManageItem/staffItem", &GetNode());
    row.name = "staff_" + role->SpriteID;
    row.Get<StaffItem>().RefrishUi(*role);
  }
}

void StaffAreaControl::RefrishItem() {
  for (StaffItem* row : GetNode().GetAll<StaffItem>()) row->CheckRefrishUi();
}

}  // namespace simmer
