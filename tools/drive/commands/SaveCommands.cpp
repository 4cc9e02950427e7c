/*
 * Reads, changes and traces the saved records. With the game stopped, `set` and `record` open a
 * short-lived SaveStore on the driver's database; with it running, `record` asks the game's own
 * store and `set` refuses.
 */
#include <fstream>

#include "drive/Command.h"
#include "engine/data/SaveStore.h"

namespace simmer {

DRIVE_ACTION(set) {
  if (driver.IsRunning()) throw EngineError("the game is running");
  const std::string key = arguments.Word();
  const auto fields = Json::Parse(arguments.Rest());
  // Checked before the merge, so bad JSON leaves the record as it was.
  if (!fields) throw EngineError("that is not JSON");
  SaveStore(driver.Saves()).Merge(key, *fields);
}

DRIVE_QUERY(record) {
  const std::string key = arguments.Word();
  if (driver.IsRunning()) return App::Current().Service<SaveStore>().Raw(key).value_or("null");
  return SaveStore(driver.Saves()).Raw(key).value_or("null");
}

// Each state that the database goes through is a line: the records that changed, null for a deleted one.
DRIVE_ACTION(trace) {
  const auto file = std::make_shared<std::ofstream>(arguments.Word());
  if (!*file) throw EngineError("cannot write that file");
  // The hook outlives this action, so it shares ownership of the stream and carries its own copy
  // of the last state.
  driver.afterCommit = [&driver, file, before = driver.Saves().ReadAll()]() mutable {
    Database::Entries now = driver.Saves().ReadAll();
    if (now == before) return;
    Json changes;
    for (const auto& [key, text] : before) {
      if (!now.contains(key)) changes.Set(key, Json());
    }
    // From {a:1, b:2} to {a:1, c:3} the line holds b as null and c with its new text, while a is
    // left out.
    for (const auto& [key, text] : now) {
      if (before[key] != text) changes.Set(key, Json(text));
    }
    *file << changes.Dump() << std::endl;
    before = std::move(now);
  };
}

}  // namespace simmer
