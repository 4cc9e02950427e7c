/*
 * Feeds the stored corpus of each fuzz target back to it, one test for each name, and fails if an
 * input makes it throw.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentFiles.h"
#include "fuzz/FuzzTarget.h"

namespace simmer {

using FuzzCorpusTest = testing::TestWithParam<std::string>;

TEST_P(FuzzCorpusTest, DoesNoHarm) {
  const ContentFiles corpus({ContentFiles::ProgramFolder() / "fixtures/corpus"});
  const auto inputs = corpus.List(GetParam());
  // Without this an empty or misnamed folder would pass with nothing fed.
  ASSERT_FALSE(inputs.empty());
  const auto target = FuzzTarget::Named(GetParam());
  for (const std::string& input : inputs) ASSERT_NO_THROW(target->Feed(corpus.Read(input))) << input;
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpusTest,
                         testing::Values("level_rules", "level_scene", "host", "server", "rich_text"),
                         [](const auto& info) { return info.param; });

}  // namespace simmer
