#pragma once

#include <filesystem>

#include "engine/core/Error.h"

namespace simmer {

struct FolderTaken : EngineError {
  using EngineError::EngineError;
};

/// Keeps other copies of the game out of a save folder. The system lets go of it even after a crash.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws EngineError when it cannot, and FolderTaken to a second copy.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int file_;
};

}  // namespace simmer
