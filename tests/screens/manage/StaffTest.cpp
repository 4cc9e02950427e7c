#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/staff/LaborerData.h"
#include "screens/manage/ManageTest.h"

namespace simmer {

TEST_P(ManageVariantTest, EachRolesUpgradeTakesEffect) {
  OpenManagement(GetParam(), 500 + 800 + 600 + 400);
  const BaseData before = Record();
  Tap("staffTog");
  for (const std::string row : {"staff_waiter", "staff_chef", "staff_cashier", "staff_usher"}) {
    Tap(row + "/getBtn");
    Tap("StaffDetailsPanel/getBtn");
    EXPECT_EQ(TextOf("StaffDetailsPanel/lv"), "Lv:2");
    Tap("StaffDetailsPanel/exitBtn");
    EXPECT_EQ(TextOf(row + "/level"), "Lv.2");
  }
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(WaiterManager::Instance().waterData.moveSpeed, 1.5f);
  EXPECT_EQ(CookerManger::Instance().NowmCookerList.size(), 2u);
  EXPECT_EQ(Record().Earn_Max, before.Earn_Max + 100);
  EXPECT_FLOAT_EQ(Record().CustomerEnterInterval, before.CustomerEnterInterval - 0.3f);
}

TEST_F(ManageTest, TheTopLevelAsksForNothing) {
  OpenManagement(1, 400000);
  LaborerData::UpdateData(LaborerData::RoleType::Chef, 9);
  Tap("staffTog");
  Tap("staff_chef/getBtn");
  Tap("StaffDetailsPanel/getBtn");
  EXPECT_TRUE(Shows("lvMax"));
  for (const char* gone : {"StaffDetailsPanel/getBtn", "needMoneyObj", "PopTrans"})
    EXPECT_FALSE(Shows(gone)) << gone;
}

}  // namespace simmer
