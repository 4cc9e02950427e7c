/*
 * Holds an flock on a file named "lock" for as long as the object lives; closing the file lets go
 * of it.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace simmer {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code reported_by_open;
  // An error here is dropped, as the open below then fails and reports it.
  std::filesystem::create_directories(folder, reported_by_open);
  file_ = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file_ < 0)
    throw EngineError("cannot use the save folder {}: {}", folder.string(), std::strerror(errno));
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when a constructor throws.
    close(file_);
    throw FolderTaken("another copy of the game is already running on the save folder {}", folder.string());
  }
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace simmer
