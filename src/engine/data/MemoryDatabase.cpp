/*
 * Applies changes to the map in memory; the check for full comes first, so a refused write alters
 * nothing.
 */
#include "engine/data/MemoryDatabase.h"

#include "engine/core/Error.h"

namespace simmer {

void MemoryDatabase::Write(const Changes& changes) {
  if (full) throw DiskFull("the database is full");
  for (const auto& [key, value] : changes) {
    if (value) {
      entries[key] = *value;
    } else {
      entries.erase(key);
    }
  }
}

}  // namespace simmer
