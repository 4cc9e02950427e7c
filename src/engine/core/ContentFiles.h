#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simmer {

/// The baked content: files by relative path ("Levels/1.json"), searched through several folders in order.
///
/// The bake stores text packed, as gzip under the file's name and `kPackedSuffix` ("Levels/1.json.gz"). A
/// file is read, listed and located under its plain name either way, and a packed one is unpacked as it is
/// read; a plain file of the same name in the same folder wins.
class ContentFiles {
 public:
  static constexpr std::string_view kPackedSuffix = ".gz";

  explicit ContentFiles(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  /// The folder that holds the running program; the build puts "content" beside it.
  static std::filesystem::path ProgramFolder();

  /// The file on disk, which may be packed: only for files that are never packed should it be opened
  /// directly.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  /// Throws EngineError, naming the file, when it is packed and damaged.
  std::optional<std::string> TryRead(std::string_view path) const;
  /// Throws EngineError when the file is missing or damaged.
  std::string Read(std::string_view path) const;
  /// The sorted relative paths of all files below `folder`, packed ones under their plain names.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace simmer
