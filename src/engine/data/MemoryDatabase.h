#pragma once

#include "engine/data/Database.h"

namespace simmer {

/// A database for tests. Keep it across two Apps to relaunch on the same saves.
class MemoryDatabase : public Database {
 public:
  Entries ReadAll() override { return entries; }
  void Write(const Changes& changes) override;

  Entries entries;
  /// While set, every write fails.
  bool full = false;
};

}  // namespace simmer
