#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Error.h"

namespace simmer {

/// A write refused for want of room on the disk, which passes once room is made.
class DiskFull : public EngineError {
 public:
  using EngineError::EngineError;
};

/// Lasting storage of texts by key.
class Database {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  /// An empty value deletes its key.
  using Changes = std::map<std::string, std::optional<std::string>>;

  virtual ~Database() = default;

  virtual Entries ReadAll() = 0;
  /// Stores all of the changes, or none of them and throws EngineError, or DiskFull.
  virtual void Write(const Changes& changes) = 0;
  /// Empty while what is written outlasts the run; otherwise why it will not, in the player's words.
  virtual std::string WhyNotKept() const { return {}; }
  /// Empty unless something befell the saves as they were opened, such as damage; otherwise what, in the
  /// player's words.
  virtual std::string WhatBefell() const { return {}; }
};

}  // namespace simmer
