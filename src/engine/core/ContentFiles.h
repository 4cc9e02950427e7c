#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simmer {

/// The baked content: files by relative path ("Levels/1.json"), searched through several folders in order.
class ContentFiles {
 public:
  explicit ContentFiles(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  /// The folder that holds the running program; the build puts "content" beside it.
  static std::filesystem::path ProgramFolder();

  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  std::optional<std::string> TryRead(std::string_view path) const;
  /// Throws EngineError when the file is missing.
  std::string Read(std::string_view path) const;
  /// The sorted relative paths of all files below `folder`.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace simmer
