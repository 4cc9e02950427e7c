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

TEST(LogTest, ALogPastAMegabyteIsMovedAsideWhenItIsOpened) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  for (const std::size_t size : {std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
    const std::string old(size, 'x');
    folder.Write("simmer.log", old);
    ASSERT_TRUE(SendLogTo(folder.Path() / "simmer.log"));
    Log("new run");
    ASSERT_TRUE(SendLogTo({}));
    const bool moved = size > std::size_t{1} << 20;
    EXPECT_TRUE(files.Read("simmer.log") == (moved ? "" : old) + "new run\n") << size;
    EXPECT_EQ(std::filesystem::exists(folder.Path() / "simmer.log.1") && files.Read("simmer.log.1") == old,
              moved)
        << size;
  }
}

}  // namespace
}  // namespace simmer
