/*
 * Writes small CSV sheets to a temporary folder and loads them into typed rows. One sheet uses the
 * odd but allowed forms of the format, and a list of faulty ones shows that an error names the
 * file, the row and, where one is at fault, the column.
 */
#include <gmock/gmock.h>

#include "engine/core/ContentFiles.h"
#include "engine/data/TableManager.h"
#include "support/TempFolder.h"

namespace simmer {

// The sheet needs a column for each field listed here, and a row for each required key.
struct SampleRow {
  int ID = 0;
  std::string Name;
  float Price = 1;
  std::vector<int> Days;
  SIMMER_FIELDS(ID, Name, Price, Days)

  static constexpr std::array kRequiredKeys{1};
};
SIMMER_SHEET(SampleRow, "Samples", ID);

class TableManagerTest : public testing::Test {
 protected:
  // Replaces the sheet's file and returns a new manager, so rows of an earlier sheet cannot
  // linger.
  TableManager With(std::string_view csv) {
    folder_.Write("tables/Samples/SampleRow.csv", csv);
    return TableManager(content_);
  }

  TempFolder folder_;
  ContentFiles content_{{folder_.Path()}};
};

TEST_F(TableManagerTest, ReadsRowsInSheetOrder) {
  EXPECT_THROW(TableManager(content_).Load("Samples"), EngineError) << "the file is missing";

  // Columns may come in any order, and the comment and the blank line are skipped. A doubled quote
  // stands for one, a written \n becomes a line break, and the empty price keeps its default of 1.
  TableManager tables =
      With("Name,ID,Price,Days\r\n# lunch\n\"毛肚, \"\"脆\"\"\",5,2.5,1|2\r\n\na\\nb,1,,\n");
  const auto& rows = tables.GetList<SampleRow>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], testing::FieldsAre(5, "毛肚, \"脆\"", 2.5f, std::vector{1, 2}));
  EXPECT_THAT(rows[1], testing::FieldsAre(1, "a\nb", 1.f, testing::IsEmpty()));
  EXPECT_EQ(tables.Get<SampleRow>(1), &rows[1]);
  EXPECT_EQ(tables.Get<SampleRow>(2), nullptr);
  EXPECT_THROW(tables.At<SampleRow>(2), EngineError);
}

TEST_F(TableManagerTest, FaultsNameSheetRowAndColumn) {
  // Rows are counted as lines of the file, from the header as 1 and with blank lines included, so
  // the repeated key is in row 4.
  const std::pair<const char*, const char*> cases[] = {
      {"ID,Name,Price,Days\n1,a,cheap,\n", "row 2, column Price: \"cheap\""},
      {"ID,Name,Price,Days\n1,a,1,1|x\n", "row 2, column Days"},
      {"ID,Name,Price,Days\n1,a,1,\n\n1,b,1,\n", "row 4, column ID: \"1\" is the key of an earlier row"},
      {"ID,Name,Price,Days\n2,a,1,\n", "column ID: the row 1 is missing"},
      {"ID,Name,Price,Days\n1,a\n", "row 2: 2 cells"},
      {"ID,Name,Price,Days\n1,\"a,1,\n", "row 2: a quote"},
      {"ID,Name,Price\n", "row 1, column Days: missing"},
      {"ID,Name,Cost,Days\n", "row 1, column Cost"},
  };
  for (const auto& [csv, message] : cases) {
    EXPECT_THAT([&] { With(csv).Load("Samples"); }, testing::ThrowsMessage<EngineError>(testing::HasSubstr(
                                                        std::string("Samples/SampleRow.csv: ") + message)));
  }
}

}  // namespace simmer
