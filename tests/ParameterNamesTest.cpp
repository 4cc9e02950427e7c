#include <gmock/gmock.h>

namespace simmer {
namespace {

// A parameter that gtest cannot print is listed as a dump of its bytes, padding and addresses included: the
// test's name in ctest then changes from build to build, and cannot be picked with -R.
TEST(ParameterNamesTest, EveryParameterPrintsAsText) {
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  int parameterised = 0;
  for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
    const testing::TestSuite& tests = *all.GetTestSuite(suite);
    for (int test = 0; test < tests.total_test_count(); ++test) {
      const testing::TestInfo& info = *tests.GetTestInfo(test);
      if (!info.value_param()) continue;
      ++parameterised;
      EXPECT_THAT(info.value_param(), testing::Not(testing::HasSubstr("-byte object <")))
          << tests.name() << "." << info.name();
      EXPECT_THAT(info.name(), testing::Not(testing::HasSubstr("-byte object <"))) << tests.name();
    }
  }
  EXPECT_GT(parameterised, 0);
}

}  // namespace
}  // namespace simmer
