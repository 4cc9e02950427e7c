#include "engine/core/ContentFiles.h"

#include <fstream>
#include <set>

#include "engine/core/Error.h"

namespace simmer {

namespace fs = std::filesystem;

fs::path ContentFiles::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<fs::path> ContentFiles::Locate(std::string_view path) const {
  std::error_code ignored;
  for (const fs::path& folder : folders_) {
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::optional<std::string> ContentFiles::TryRead(std::string_view path) const {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::string bytes(fs::file_size(*file), '\0');
  std::ifstream stream(*file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::string ContentFiles::Read(std::string_view path) const {
  auto bytes = TryRead(path);
  if (!bytes) throw EngineError("missing content file {}", path);
  return std::move(*bytes);
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
  std::set<std::string> paths;
  std::error_code ignored;
  for (const fs::path& root : folders_) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace simmer
