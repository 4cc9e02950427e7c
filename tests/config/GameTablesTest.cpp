/*
 * Checks the configuration tables from reload to export: one small sheet written by hand, then
 * each shipped sheet, then a text file saved over an older one. Content written by a test is read
 * in place of the shipped file, which lets a sheet be broken and restored in turn.
 */
#include "config/DefautConfig.h"
#include "config/ExcelTool.h"
#include "config/GameTableExtension.h"
#include "config/rows/LineUpTypeDefault.h"
#include "foundation/text/MUnit.h"
#include "support/ServicesTest.h"

namespace simmer {

using GameTablesTest = ServicesTest;

TEST_F(GameTablesTest, EnteringTheRestaurantReloadsAndOpensTheUnlockedQueues) {
  content.Write("tables/Config/LineUpTypeDefault.csv",
                "ID,LineUpType,IsUnLock,UnLockIndex\n1,WaitLine,true,2\n2,CheckOutLine,false,0\n");
  DefautConfig::Instance().openQueue = [&](auto type, int index) {
    heard.push_back(type + std::to_string(index));
  };
  // Taken before Init reloads the tables: the row must stay readable although the new table holds
  // another object for key 1.
  const auto& held = Tables().At<LineUpTypeDefault>(1);
  DefautConfig::Init();
  EXPECT_EQ(heard, Texts{"WaitLine2"});
  EXPECT_NE(&held, Tables().Get<LineUpTypeDefault>(1));
  EXPECT_EQ(held.UnLockIndex, 2);
}

TEST_F(GameTablesTest, EveryShippedSheetHasRowsAndIsCheckedAtStartUp) {
  const std::vector<std::string> files = Content().List("tables");
  EXPECT_THAT(files, testing::SizeIs(51));
  EXPECT_NO_THROW(GameTableExtension::Init());
  for (const std::string& file : files) {
    const std::string text = Content().Read(file);
    EXPECT_GT(CsvSheet(file, text).RowCount(), 0) << file;
    // A sheet that Init does not read would not throw here, so this catches a table left out of
    // the start-up check.
    content.Write(file, "NoSuchColumn\n");
    EXPECT_THROW(GameTableExtension::Init(), EngineError) << file << " is not read";
    // Put back, or the next sheet's error could come from this one.
    content.Write(file, text);
  }
}

TEST_F(GameTablesTest, TheShippedUnitsLoad) { EXPECT_EQ(MUnit(Content()).ToUnit(12345, 2), "1.23万"); }

TEST_F(GameTablesTest, AnExportReplacesItsFile) {
  const ExcelTool tool(content.Path());
  tool.SaveAsLocalFile("dishes", "a long first text", "menu");
  tool.SaveAsLocalFile("dishes", "b", "menu");
  // With false the text is added at the end: "b" replaced the longer first text, then "c" makes
  // "bc".
  ExcelTool::EditorFile(tool.GetFilePath("/Resources/FileData/menu", "dishes"), "c", false);
  EXPECT_EQ(Content().Read("Resources/FileData/menu/dishes.txt"), "bc");
}

}  // namespace simmer
