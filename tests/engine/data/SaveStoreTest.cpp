#include <gmock/gmock.h>

#include "engine/data/MemoryDatabase.h"
#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"

namespace simmer {
namespace {

enum class Broth { Clear, Spicy };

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
  SaveStore(database).Save(
      "ledger", Ledger{1, 0.3f, {}, {2026, 3, 2}, {true}, {{9, {{Broth::Spicy, {1, 2}}}}, {2, {}}}});
  const std::string stored =
      R"({"level":1,"cash":0.3,"note":null,"opened":"2026-03-02T00:00:00","claimed":[true],)"
      R"("orders":{"9":[{"broth":1,"seat":{"x":1.0,"y":2.0}}],"2":[]}})";
  EXPECT_EQ(database.entries["ledger"], stored);
  EXPECT_EQ(ToJson(*SaveStore(database).Load<Ledger>("ledger")).Dump(), stored);
}

TEST(SaveStoreTest, MissingFieldsKeepTheirDefaults) {
  MemoryDatabase database;
  SaveStore store(database);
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
  for (const std::string& text : {std::string("{\"level\":"), std::string(R"({"level":"high"})"),
                                  std::string("[]"), std::string(5000, '[') + std::string(5000, ']')}) {
    store.SaveRaw("ledger", text);
    EXPECT_FALSE(store.Load<Ledger>("ledger"));
    EXPECT_FALSE(store.Has("ledger"));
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
  const std::string absurd = R"({"coins":-5,"seat":-9,"balance":1e99,"levels":{"1":[2147483647],"99":[]}})";
  const std::string mended = R"({"coins":0,"seat":-1,"balance":1000000000.0,"levels":{"1":[1000000000]}})";
  MemoryDatabase database;
  database.entries = {{"hoard", absurd}};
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
  EXPECT_FALSE(store.Commit());
  database.full = false;
  EXPECT_TRUE(store.Commit());

  SaveStore relaunched(database);
  EXPECT_TRUE(relaunched.Has("ledger"));
  EXPECT_FALSE(relaunched.Has("old"));
  EXPECT_EQ(Preferences(relaunched).GetInt("next_level"), 4);
  EXPECT_EQ(Preferences(relaunched).GetString("next_level", "other kind"), "other kind");
}

}  // namespace
}  // namespace simmer
