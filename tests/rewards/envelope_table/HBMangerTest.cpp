/*
 * Writes a small CSV table into a temporary content folder, loads it through Init and checks
 * lookup by type and by row ID. Type lookup keeps the earliest matching row, while GetConfig still
 * reaches the later duplicate by its ID.
 */
#include "rewards/envelope_table/HBManger.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace simmer {

namespace {

using HBMangerTest = GameTest;

TEST_F(HBMangerTest, TheFirstRowOfAKnownTypeWins) {
  const TempFolder content;
  content.Write("tables/HbConfig/HbConfig.csv",
                "ID,HbType,HbName,IsShowVideoIcon,RwAd,IntAd,Enter_Point,Exit_Point,GetAaward_Point\n"
                "1,Unknown,odd,0,,,,,\n"
                "2,Timelimit_Hb,first,1,video,half,a|b,c,e|f\n"
                "3,Timelimit_Hb,second,1,,,,,\n");
  game.options.content = {content.Path()};
  LaunchBare();
  HBManger& table = HBManger::Instance();
  table.Init();
  // "a|b" fills both entry slots, and the lone "c" leaves the second exit slot empty.
  EXPECT_THAT(table.GetData(HBType::Timelimit_Hb),
              testing::Pointee(
                  testing::FieldsAre("Timelimit_Hb", "first", "video", "half", "a", "b", "c", "", "e", "f")));
  EXPECT_EQ(table.GetData(HBType::PassLevel_Hb), nullptr);
  EXPECT_EQ(table.GetConfig(3)->HbName, "second");
}

}  // namespace

}  // namespace simmer
