/*
 * Raises the four staff roles on the management screen and checks that each upgrade reaches the
 * part of the game it governs, and that rows and details show the right state for a level.
 * Upgrades are either bought by taps or set through LaborerData before the staff tab is opened.
 */
#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/staff/LaborerData.h"
#include "screens/manage/ManageTest.h"

namespace simmer {

TEST_P(ManageVariantTest, EachRolesUpgradeTakesEffect) {
  // One price for each role's upgrade; the purse ends at 0 only if each is charged once.
  OpenManagement(GetParam(), 500 + 800 + 600 + 400);
  // A copy, not a reference, since the upgrades change the record itself.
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
  // The interval gets shorter by 0.3, which floats cannot hold exactly, hence the tolerant
  // comparison.
  EXPECT_FLOAT_EQ(Record().CustomerEnterInterval, before.CustomerEnterInterval - 0.3f);
}

TEST_F(ManageTest, EachRoleNamesItsPowerAndEachRowShowsWhetherItCanRise) {
  using enum LaborerData::RoleType;
  OpenManagement(3, 0);
  // Chef goes to a middle level and Cashier to the top, while the waiter stays at the first, so
  // the rows show all three states.
  LaborerData::UpdateData(Chef, 3);
  LaborerData::UpdateData(Cashier, 10);
  Tap("staffTog");
  EXPECT_FALSE(Shows("staff_waiter/stateText")) << "nothing to say at the first level";
  EXPECT_TRUE(Shows("staff_chef/stateText"));
  EXPECT_TRUE(Shows("staff_cashier/fullLevelText"));
  EXPECT_FALSE(Shows("staff_cashier/moneyImage"));

  struct Case {
    std::string row, label, power;
    bool showsTeam;
  };
  for (const auto& [row, label, power, showsTeam] :
       {Case{"staff_chef", "出菜速度:", "^7s$", true},
        Case{"staff_waiter", "移动速度:", "^\\+[0-9.]+$", true},
        Case{"staff_usher", "入场间隔:", "^[0-9.]+$", false},
        Case{"staff_cashier", "收银上限:", "^\\+[0-9.]+$", false}}) {
    Tap(row + "/getBtn");
    EXPECT_EQ(TextOf("StaffDetailsPanel/powerType"), label) << row;
    EXPECT_EQ(TextOf("StaffDetailsPanel/nextPowerType"), label) << row;
    EXPECT_THAT(TextOf("StaffDetailsPanel/nowPower"), testing::MatchesRegex(power)) << row;
    // The head count is shown for the chef and the waiter, and hidden for the usher and the
    // cashier.
    EXPECT_EQ(Shows("StaffDetailsPanel/nowPeople"), showsTeam) << row;
    Tap("StaffDetailsPanel/exitBtn");
  }
  Tap("staff_chef/getBtn");
  EXPECT_EQ(TextOf("StaffDetailsPanel/lv"), "Lv:3");
  // The size of the team is not the level: at level 3 there are two cooks.
  EXPECT_EQ(TextOf("StaffDetailsPanel/nowPeopleNum"), "2");
}

TEST_F(ManageTest, TheTopLevelAsksForNothing) {
  OpenManagement(1, 400000);
  // One below the top, so that a single purchase reaches it while the details are open.
  LaborerData::UpdateData(LaborerData::RoleType::Chef, 9);
  Tap("staffTog");
  Tap("staff_chef/getBtn");
  Tap("StaffDetailsPanel/getBtn");
  EXPECT_TRUE(Shows("lvMax"));
  for (const char* gone : {"StaffDetailsPanel/getBtn", "needMoneyObj", "PopTrans"})
    EXPECT_FALSE(Shows(gone)) << gone;
}

}  // namespace simmer
