#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace simmer {

/// Writes text files below a data folder, for table exports. Throws EngineError when it cannot.
class ExcelTool {
 public:
  static constexpr std::string_view CREAT_PATH = "/Resources/FileData";

  explicit ExcelTool(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  /// Replaces "<CREAT_PATH>/<fileName>/<key>.txt".
  void SaveAsLocalFile(std::string_view key, std::string_view text, std::string_view fileName = "") const;
  /// "<path>/<fileName>.txt", created empty when it is missing.
  std::filesystem::path GetFilePath(std::string_view path, std::string_view fileName) const;
  /// Appends, after emptying the file when `isCleanFile` is set.
  static void EditorFile(const std::filesystem::path& path, std::string_view text, bool isCleanFile);

 private:
  std::filesystem::path dataFolder_;
};

}  // namespace simmer
