/*
 * Saves records to a database in memory and reads them back through a new store, as a relaunch
 * would. Changes wait in the store until a commit, or until the store is destroyed, and a failed
 * write keeps them for the next attempt. Records that cannot be read or hold impossible values are
 * copied under another key before they are replaced. The last test compares a store on a failing
 * disk with a control store on a working one.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/data/MemoryDatabase.h"
#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"

namespace simmer {
namespace {

enum class Broth { Clear, Spicy };

// SIMMER_FIELDS names the fields that are stored, in the order they appear in the JSON; the enum
// is stored as its number.
struct Order {
  Broth broth = Broth::Clear;
  Vec2 seat;
  SIMMER_FIELDS(broth, seat)
};

struct Ledger {
  int level = 7;
  float cash = 0;
  std::optional<std::string> note = "none";
  DateTime opened;
  std::vector<bool> claimed;
  OrderedMap<int, std::vector<Order>> orders;
  SIMMER_FIELDS(level, cash, note, opened, claimed, orders)
};

TEST(SaveStoreTest, RecordsSurviveARelaunchFieldByField) {
  MemoryDatabase database;
  // The temporary store is destroyed at the end of the statement, and that alone must write the
  // record.
  SaveStore(database).Save(
      "ledger", Ledger{1, 0.3f, {}, {2026, 3, 2}, {true}, {{9, {{Broth::Spicy, {1, 2}}}}, {2, {}}}});
  // Key 9 stays before key 2, since an OrderedMap keeps the order of insertion, and an empty
  // optional is written as null.
  const std::string stored =
      R"({"level":1,"cash":0.3,"note":null,"opened":"2026-03-02T00:00:00","claimed":[true],)"
      R"("orders":{"9":[{"broth":1,"seat":{"x":1.0,"y":2.0}}],"2":[]}})";
  EXPECT_EQ(database.entries["ledger"], stored);
  EXPECT_EQ(ToJson(*SaveStore(database).Load<Ledger>("ledger")).Dump(), stored);
}

TEST(SaveStoreTest, MissingFieldsKeepTheirDefaults) {
  MemoryDatabase database;
  SaveStore store(database);
  // The unknown field "retired" must not make the record unreadable, and the second merge must
  // leave the cash of the first in place.
  store.Merge("ledger", *Json::Parse(R"({"cash":2,"retired":1})"));
  store.Merge("ledger", *Json::Parse(R"({"note":""})"));
  const auto ledger = store.LoadOr<Ledger>("ledger");
  EXPECT_EQ(ledger.level, 7);
  EXPECT_EQ(ledger.cash, 2);
  EXPECT_EQ(ledger.note, "");
}

TEST(SaveStoreTest, UnreadableRecordsAreKeptAside) {
  MemoryDatabase database;
  SaveStore store(database);
  int count = 0;
  // Broken in four ways: cut short, a field of the wrong type, an array instead of an object, and
  // nesting 5000 deep, which could exhaust the stack of a recursive reader.
  for (const std::string& text : {std::string("{\"level\":"), std::string(R"({"level":"high"})"),
                                  std::string("[]"), std::string(5000, '[') + std::string(5000, ']')}) {
    store.SaveRaw("ledger", text);
    EXPECT_FALSE(store.Load<Ledger>("ledger"));
    EXPECT_FALSE(store.Has("ledger"));
    // Each bad text gets the next number, so a later one does not overwrite an earlier one.
    EXPECT_EQ(store.Raw(fmt::format("ledger.unreadable.{}", ++count)), text);
  }
}

struct Hoard {
  int coins = 0;
  int seat = -1;
  float balance = 0;
  OrderedMap<int, std::vector<int>> levels;
  SIMMER_FIELDS(coins, seat, balance, levels)
};

TEST(SaveStoreTest, AnImpossibleRecordIsKeptAndMendedAndAPossibleOneLeftAlone) {
  // Coins go from -5 to 0, but the seat from -9 to -1, its default. The balance and the level's
  // value come down to 1000000000, and the callback removes key 99.
  const std::string absurd = R"({"coins":-5,"seat":-9,"balance":1e99,"levels":{"1":[2147483647],"99":[]}})";
  const std::string mended = R"({"coins":0,"seat":-1,"balance":1000000000.0,"levels":{"1":[1000000000]}})";
  MemoryDatabase database;
  database.entries = {{"hoard", absurd}};
  // The second launch reads the mended record and must change nothing, so no second copy is set
  // aside.
  for (int launch = 0; launch < 2; ++launch) {
    const auto hoard = SaveStore(database).Load<Hoard>("hoard", [](Hoard& h) { h.levels.Remove(99); });
    EXPECT_EQ(ToJson(hoard).Dump(), mended);
    EXPECT_EQ(database.entries, (Database::Entries{{"hoard", mended}, {"hoard.unreadable.1", absurd}}));
  }
}

TEST(SaveStoreTest, AFailedCommitIsTriedAgainWithThePreferences) {
  MemoryDatabase database;
  database.entries["old"] = "1";
  SaveStore store(database);
  store.Save("ledger", Ledger());
  store.Delete("old");
  Preferences(store).SetInt("next_level", 4);

  database.full = true;
  // The refused commit must keep the save, the delete and the preference together for the next
  // one.
  EXPECT_FALSE(store.Commit());
  database.full = false;
  EXPECT_TRUE(store.Commit());

  SaveStore relaunched(database);
  EXPECT_TRUE(relaunched.Has("ledger"));
  EXPECT_FALSE(relaunched.Has("old"));
  EXPECT_EQ(Preferences(relaunched).GetInt("next_level"), 4);
  // A value stored as an int does not pass for a string, so the fallback is returned.
  EXPECT_EQ(Preferences(relaunched).GetString("next_level", "other kind"), "other kind");
}

/// A disk that, frame by frame, has room ('o'), is full ('f') or fails otherwise ('x').
class FlakyDatabase : public MemoryDatabase {
 public:
  // The throw comes before the base class is reached, so 'x' writes nothing. For 'f' the base
  // class itself refuses, because full is set.
  void Write(const Changes& changes) override {
    if (state == 'x') throw EngineError("disk I/O error");
    full = state == 'f';
    MemoryDatabase::Write(changes);
  }

  char state = 'o';
};

/// One frame of play: a few records change, one now and then is deleted, and one is saved twice.
void PlayFrame(SaveStore& store, std::size_t frame) {
  // Frame 10, for example, saves level 3, deletes level 6 and leaves coins at 31, as the second
  // save wins. Seven level keys in rotation make later frames overwrite and delete records that
  // earlier failed frames left waiting.
  store.Save("frame", static_cast<int>(frame));
  store.Save(fmt::format("level {}", frame % 7), Ledger{.level = static_cast<int>(frame)});
  if (frame % 5 == 0) store.Delete(fmt::format("level {}", (frame + 3) % 7));
  store.Save("coins", static_cast<int>(frame) * 3);
  store.Save("coins", static_cast<int>(frame) * 3 + 1);
}

// Spells out runs as one letter a frame: {{'o', 2}, {'f', 1}} gives "oof".
std::string Frames(std::initializer_list<std::pair<char, std::size_t>> runs) {
  std::string frames;
  for (const auto& [state, count] : runs) frames.append(count, state);
  return frames;
}

WriteTrouble TroubleOf(char state) {
  return state == 'o' ? WriteTrouble::None : state == 'f' ? WriteTrouble::DiskFull : WriteTrouble::Failing;
}

// Whatever the disk does while the game runs, the whole run is saved once there is room again, be it only
// at the quit; what is lost when there never is, is said.
TEST(SaveStoreTest, TheWholeRunIsSavedOnceWritesWorkAgain) {
  const struct {
    const char* name;
    std::string frames;
    char atQuit;
  } cases[] = {
      {"one failed frame", Frames({{'o', 10}, {'f', 1}, {'o', 10}}), 'o'},
      {"full for many frames", Frames({{'o', 10}, {'f', 20000}, {'o', 3}}), 'o'},
      {"full from the first frame", Frames({{'f', 50}, {'o', 1}}), 'o'},
      {"the last frame before the quit fails", Frames({{'o', 10}, {'f', 1}}), 'o'},
      {"full up to the quit, room at the quit", Frames({{'o', 10}, {'f', 500}}), 'o'},
      {"full, then another failure", Frames({{'o', 3}, {'f', 20}, {'x', 20}, {'o', 2}}), 'o'},
      {"room every other frame", Frames({{'f', 1}, {'o', 1}, {'f', 1}, {'o', 1}, {'f', 1}}), 'o'},
      {"still full at the quit", Frames({{'o', 10}, {'f', 30}}), 'f'},
      {"failing at the quit", Frames({{'o', 10}, {'x', 3}}), 'x'},
  };
  for (const auto& [name, frames, atQuit] : cases) {
    FlakyDatabase disk;
    MemoryDatabase sound;
    Database::Entries lastSaved;
    // Captured until after the block, because the store's last words come from its destructor.
    testing::internal::CaptureStderr();
    {
      SaveStore store(disk);
      SaveStore control(sound);
      for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        disk.state = frames[frame];
        PlayFrame(store, frame);
        PlayFrame(control, frame);
        // A commit succeeds exactly in the frames with room, even when thousands of failed ones
        // came before.
        EXPECT_EQ(store.Commit(), frames[frame] == 'o') << name << " frame " << frame;
        control.Commit();
        EXPECT_EQ(store.Trouble().Get(), TroubleOf(frames[frame])) << name << " frame " << frame;
        // What the disk must still hold if no later write succeeds: the control's records as of
        // the last good frame.
        if (frames[frame] == 'o') lastSaved = sound.entries;
      }
      // Set before the block ends, since destroying the store makes the final attempt to write.
      disk.state = atQuit;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const bool kept = atQuit == 'o';
    // With room at the quit the disk must match the control in full, including the deletes;
    // otherwise it stays at the last good frame.
    EXPECT_EQ(disk.entries, kept ? sound.entries : lastSaved) << name;
    EXPECT_EQ(said.find("Saving failed") != said.npos, frames.find_first_not_of('o') != frames.npos) << name;
    EXPECT_EQ(said.find("What was played since they last were is lost") != said.npos, !kept) << name;
  }
}

}  // namespace
}  // namespace simmer
