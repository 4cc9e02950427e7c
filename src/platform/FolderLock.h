#pragma once

#include <filesystem>

namespace simmer {

/// Keeps other copies of the game out of a save folder. The system lets go of it even after a crash.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws EngineError when it cannot, or when the folder is taken.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int file_;
};

}  // namespace simmer
