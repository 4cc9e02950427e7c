/*
 * Checks the staff records of LaborerMgr: an upgrade must deliver what the level before it
 * announced, have a picture and cost more than the last one, and it must be reported to the host
 * and survive a relaunch.
 */
#include "config/GameTableExtension.h"
#include "config/rows/StaffRow.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "restaurant/staff/LaborerMgr.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using LaborerMgrTest = GameTest;
using enum LaborerData::RoleType;

TEST_F(LaborerMgrTest, EachUpgradeBringsWhatWasPromisedAndCostsMoreThanTheLast) {
  LaunchBare();
  LaborerMgr& staff = LaborerMgr::Instance();
  for (const auto role : {Chef, Waiter, Usher, Cashier}) {
    // Stops one short of the top level because each round upgrades to lv + 1.
    for (int lv = 1; lv < LaborerInfo::kMaxLv; ++lv) {
      // A copy on purpose: a reference could show the upgraded record, which would then be
      // compared with itself.
      const LaborerInfo before = staff.GetInfo(role);
      ASSERT_EQ(before.Lv, lv);
      staff.UpdateInfo(role, lv + 1);
      const LaborerInfo& after = staff.GetInfo(role);
      EXPECT_EQ(after.NowPower, before.NextPower);
      EXPECT_EQ(after.Numbers, before.NextNums);
      EXPECT_TRUE(Sprites().Find("ManagePanel/Staff/" + after.SpriteID));
      // Compares two truths: the next cost rises below the top level and must not rise at the top.
      EXPECT_EQ(after.NextLvNeedCoins > before.NextLvNeedCoins, !after.IsGetMaxLv());
    }
  }
}

TEST_F(LaborerMgrTest, AnUpgradeIsCountedAndSurvivesARelaunch) {
  game.options.scriptedHost = true;
  LaunchBare();
  LaborerMgr::Instance().UpdateInfo(Waiter, 4);
  EXPECT_THAT(Run("calls"), testing::HasSubstr("type:Waiter,lv:4"));
  Relaunch();
  EXPECT_EQ(LaborerMgr::Instance().GetInfo(Waiter).NowPower, Tables().At<Config_Waiter>(4).Speed);
  // A role that was never upgraded stays at level 1.
  EXPECT_EQ(LaborerMgr::Instance().GetInfo(Cleaner).Lv, 1);
}

}  // namespace

}  // namespace simmer
