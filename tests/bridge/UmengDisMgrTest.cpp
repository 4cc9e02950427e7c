/*
 * Checks that an event with a label is sent once per distinct label while a plain event is sent
 * each time, and that the stored counts carry this over a relaunch.
 */
#include "bridge/analytics/UMCheck.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "support/ServicesTest.h"

namespace simmer {

using UmengDisMgrTest = ServicesTest;

TEST_F(UmengDisMgrTest, CountsPlayersOnceAndOccurrencesAlwaysAcrossLaunches) {
  const auto play = [] {
    UmengDisMgr::Instance().CountOnPeoples("level_win", 12);
    UmengDisMgr::Instance().CountOnPeoples("level_win", 12);
    UmengDisMgr::Instance().CountOnNumber("food_icon");
    UmengDisMgr::Instance().CountOnNumber("");
  };
  play();
  EXPECT_EQ(host.TakeCalls(), R"([["umengOnEvent","level_win","12"],["umengOnEvent","food_icon"]])");

  Launch();
  play();
  UMCheck::Init();
  // An empty label is a label of its own, so it is sent although "12" was counted before; an empty
  // event name is dropped.
  UmengDisMgr::Instance().CountOnPeoples("level_win", "");
  Wait(1);
  EXPECT_EQ(host.TakeCalls(), R"([["umengOnEvent","food_icon"],["umengOnEvent","level_win",""]])");
  EXPECT_EQ(database.entries["GAME_UMENGDISMGR_KEY2"], R"({"food_icon":2})");
  EXPECT_EQ(database.entries["UmengSave.dat"],
            R"({"umengKeyLabel":{"level_win":{"12":1,"":1}},"umengKey":{"food_icon":2}})");
}

}  // namespace simmer
