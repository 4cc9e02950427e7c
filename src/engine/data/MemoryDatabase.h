#pragma once

#include "engine/data/Database.h"

namespace simmer {

/// A database for tests, and for a run whose saves cannot be kept. Keep it across two Apps to relaunch on the
/// same saves.
class MemoryDatabase : public Database {
 public:
  Entries ReadAll() override { return entries; }
  void Write(const Changes& changes) override;
  std::string WhyNotKept() const override { return whyNotKept; }
  std::string WhatBefell() const override { return befell; }

  Entries entries;
  /// Said to the player; empty in tests, which stand for saves that last.
  std::string whyNotKept;
  /// Said to the player once, as the game comes in; tests set it for saves found damaged.
  std::string befell;
  /// While set, every write fails.
  bool full = false;
};

}  // namespace simmer
