/*
 * Enters and leaves level 4 with 130.5 seconds between, and expects 100 reported: the 30.5 after
 * the first video start are left out, and a second exit adds no call.
 */
#include "level/mode/LevelStopwatch.h"
#include "support/ServicesTest.h"

namespace simmer {

class LevelStopwatchTest : public ServicesTest {};

TEST_F(LevelStopwatchTest, ReportsThePlayedTimeOnceWithoutVideos) {
  LevelStopwatch stopwatch;
  stopwatch.Enter(4);
  Wait(10);
  stopwatch.StartVideo(4);
  Wait(20);
  stopwatch.StartVideo(4);
  Wait(10.5);
  stopwatch.EndVideo(4);
  Wait(90);
  stopwatch.Exit(4, true);
  stopwatch.Exit(4, false);
  EXPECT_EQ(host.TakeCalls(), R"([["CountLevel","4",1,0],["CountLevel","4",2,100]])");
}

}  // namespace simmer
