#include <gmock/gmock.h>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kShipped = ContentFiles::ProgramFolder() / "content";

std::string Bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return (std::ostringstream() << stream.rdbuf()).str();
}

// Every text of content/ that the bake copies is packed, and reads back as its source.
TEST(ContentFiles, PackedTextReadsBackAsItsSource) {
  const ContentFiles shipped({kShipped});
  const ContentFiles source({ContentFiles::ProgramFolder().parent_path().parent_path() / "content"});
  int packed = 0;
  for (const std::string& folder : {"Levels", "prefabs", "tables", "clips", "rigs", "scenes", "styles"}) {
    const std::vector<std::string> files = shipped.List(folder);
    ASSERT_EQ(files, source.List(folder)) << folder;
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      EXPECT_FALSE(file.ends_with(ContentFiles::kPackedSuffix));
      EXPECT_THAT(shipped.Locate(file)->native(), testing::EndsWith(ContentFiles::kPackedSuffix));
      EXPECT_EQ(shipped.Read(file), source.Read(file));
      ++packed;
    }
  }
  EXPECT_GT(packed, 500);
  EXPECT_EQ(shipped.Read("styles.xml"), source.Read("styles.xml"));
  // The pictures, sounds and the font are packed already.
  EXPECT_TRUE(fs::is_regular_file(kShipped / "Font/GameFont.otf"));
}

// A plain file reads as it is, and wins over a packed one of the same name in the same folder.
TEST(ContentFiles, APlainFileStillReadsAndComesBeforeAPackedOne) {
  TempFolder folder;
  const std::string level = Bytes(kShipped / "Levels/1.json.gz");
  folder.Write("Levels/1.json.gz", level);
  folder.Write("Levels/2.json", "{\"plain\": 2}");
  folder.Write("Levels/3.json", "{\"plain\": 3}");
  folder.Write("Levels/3.json.gz", level);
  const ContentFiles files({folder.Path()});
  EXPECT_EQ(files.Read("Levels/1.json"), ContentFiles({kShipped}).Read("Levels/1.json"));
  EXPECT_EQ(files.Read("Levels/2.json"), "{\"plain\": 2}");
  EXPECT_EQ(files.Read("Levels/3.json"), "{\"plain\": 3}");
  EXPECT_EQ(files.List("Levels"),
            (std::vector<std::string>{"Levels/1.json", "Levels/2.json", "Levels/3.json"}));
  EXPECT_EQ(files.TryRead("Levels/4.json"), std::nullopt);
  // A test's plain fixture, searched first, stands in for the packed file of the game.
  EXPECT_EQ(ContentFiles({folder.Path(), kShipped}).Read("Levels/2.json"), "{\"plain\": 2}");
}

// A damaged packed file is an error that names it, never its garbage or a crash.
TEST(ContentFiles, ADamagedPackedFileIsAnErrorThatNamesIt) {
  const std::string good = Bytes(kShipped / "Levels/1.json.gz");
  ASSERT_GT(good.size(), 100u);
  const auto changed = [&](std::size_t at, char byte) {
    std::string bytes = good;
    bytes[at] = byte;
    return bytes;
  };
  const struct {
    std::string_view damage, why;
    std::string bytes;
  } cases[] = {
      {"cut short", "cut short", good.substr(0, good.size() / 2)},
      {"cut before its check", "cut short", good.substr(0, good.size() - 8)},
      {"empty", "cut short", ""},
      {"not packed at all", "incorrect header check", "{\"tiles\": []}"},
      {"a changed byte inside", "",
       changed(good.size() / 2, static_cast<char>(good[good.size() / 2] ^ 0x5a))},
      {"a wrong check", "incorrect data check",
       changed(good.size() - 8, static_cast<char>(good[good.size() - 8] ^ 1))},
      {"a length far too long", "incorrect length check", changed(good.size() - 1, '\x7f')},
      {"bytes after its end", "bytes after its end", good + "tail"},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    TempFolder folder;
    folder.Write("Levels/1.json.gz", damaged.bytes);
    const ContentFiles files({folder.Path()});
    try {
      files.Read("Levels/1.json");
      ADD_FAILURE() << "read without an error";
    } catch (const EngineError& error) {
      EXPECT_THAT(error.what(),
                  HasSubstr("damaged content file " + (folder.Path() / "Levels/1.json.gz").string()));
      EXPECT_THAT(error.what(), HasSubstr(damaged.why));
    }
    EXPECT_THROW(files.TryRead("Levels/1.json"), EngineError);
  }
}

}  // namespace
}  // namespace simmer
