/*
 * Checks the figures the main panel reads from DataGetMgr: saved records are seeded before the
 * launch, then read back as numbers and as display text.
 */
#include "restaurant/figures/DataGetMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using DataGetMgrTest = RestaurantTest;

TEST_F(DataGetMgrTest, FiguresAreCutAndFormattedForTheScreen) {
  Run(R"(set BaseData_Key {"Coin":12345,"popularity":37.9,"Rmb":0.504}
         set DeskData_Localkey {"deskNum":0}
         set GameDayData {"ResetTime":"2026-03-01T23:00:00","QuickAttractCustomerRemains":4})");
  LaunchBare();
  DataGetMgr::Init();
  const IBaseMainPanelnfoGet& figures = DataGetMgr::MainPanelInfoGet();
  int most = 0;
  EXPECT_EQ(figures.NowPoplarity(most), 37);
  EXPECT_EQ(most, 74);
  // One 万 is 10,000, so 12,345 coins are 1.2345 万, shown with two decimals. In the same way 0.504
  // becomes 0.50.
  EXPECT_EQ(figures.Coin_Str(2), "1.23万");
  EXPECT_EQ(figures.RmbInfo(2), "0.50");
  EXPECT_EQ(figures.Rmb(2), 0.5f);
  EXPECT_FALSE(figures.ClientIsCanEnter());
  EXPECT_EQ(DataGetMgr::GetGameDayData().QuickAttractCustomerRemains, 0);
}

}  // namespace
}  // namespace simmer
