#include <gmock/gmock.h>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

TEST(LogTest, TheTerminalKeepsOnlyWhatThePlayerIsToldAndTheFileKeepsEverything) {
  const TempFolder folder;
  testing::internal::CaptureStderr();
  Log("before the file");
  ASSERT_TRUE(SendLogTo(folder.Path() / "simmer.log"));
  Log("埋点:{}", "customer_icon");
  TellPlayer("playing without sound: {}", "no device");
  ASSERT_TRUE(SendLogTo({}));
  Log("after the file");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "before the file\nplaying without sound: no device\nafter the file\n");
  EXPECT_EQ(ContentFiles({folder.Path()}).Read("simmer.log"),
            "埋点:customer_icon\nplaying without sound: no device\n");

  // A later run adds to it, and one that cannot open it leaves the log where it was.
  ASSERT_TRUE(SendLogTo(folder.Path() / "simmer.log"));
  Log("second run");
  EXPECT_FALSE(SendLogTo(folder.Path() / "no folder" / "simmer.log"));
  Log("still the file");
  ASSERT_TRUE(SendLogTo({}));
  EXPECT_THAT(ContentFiles({folder.Path()}).Read("simmer.log"),
              testing::EndsWith("second run\nstill the file\n"));
}

}  // namespace
}  // namespace simmer
