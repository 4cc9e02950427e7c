/*
 * Follows log lines to the terminal or to a file, and the file through its move aside once it is
 * past a megabyte. The target is shared by the whole process, so each test ends by sending the log
 * back to the terminal with an empty path. That also comes before the final reading of the files.
 */
#include <gmock/gmock.h>

#include <thread>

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
  // A line for the player goes to both places, while the plain line before it goes to the file
  // alone.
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
  // The parent folder does not exist, so opening fails and the earlier file must stay in use.
  EXPECT_FALSE(SendLogTo(folder.Path() / "no folder" / "simmer.log"));
  Log("still the file");
  ASSERT_TRUE(SendLogTo({}));
  EXPECT_THAT(ContentFiles({folder.Path()}).Read("simmer.log"),
              testing::EndsWith("second run\nstill the file\n"));
}

TEST(LogTest, ALogPastAMegabyteIsMovedAsideWhenItIsOpened) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  // The limit itself is still allowed: 1048576 bytes stay and get the new line added, 1048577
  // bytes are moved to simmer.log.1.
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

TEST(LogTest, ALogThatGrowsPastAMegabyteWhileTheGameRunsIsMovedAsideWholeLines) {
  // Four threads, as the sound library, the saves and the frames write at once, write about one and a half
  // megabytes: one move aside, and every line whole in one of the two files.
  constexpr int kThreads = 4;
  constexpr int kLines = 4000;
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  ASSERT_TRUE(SendLogTo(folder.Path() / "simmer.log"));
  {
    // A jthread joins when it is destroyed, so the end of this block waits for all writers before
    // the log is switched back.
    std::vector<std::jthread> writers;
    for (int thread = 0; thread < kThreads; ++thread) {
      writers.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line)
          Log("ALSA lib {} {} {}", thread, line, std::string(70, 'x'));
      });
    }
  }
  ASSERT_TRUE(SendLogTo({}));
  const std::string aside = files.Read("simmer.log.1");
  const std::string current = files.Read("simmer.log");
  constexpr std::size_t kLimit = std::size_t{1} << 20;
  // The file moves only after a line has taken it past the limit. The longest line has 87 bytes
  // with its line break, so the overshoot stays below 100.
  EXPECT_GT(aside.size(), kLimit);
  EXPECT_LT(aside.size(), kLimit + 100);
  // At most 16000 * 87 = 1392000 bytes are written, which leaves too little after the first move
  // for a second one.
  EXPECT_LT(current.size(), kLimit);

  std::set<std::string> seen;
  for (const std::string& text : {aside, current}) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_THAT(line, testing::MatchesRegex("ALSA lib [0-9]+ [0-9]+ x{70}"));
      // Thread and line number make each line unique, so a failed insert means a line was written
      // twice, and the final count shows that none was lost.
      EXPECT_TRUE(seen.insert(line).second) << line;
    }
  }
  EXPECT_EQ(seen.size(), std::size_t{kThreads * kLines});
}

}  // namespace
}  // namespace simmer
