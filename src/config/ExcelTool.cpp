/*
 * Builds a path below the data folder, makes sure the file exists, then writes the text to it.
 */
#include "config/ExcelTool.h"

#include <fstream>

#include "engine/core/Error.h"

namespace simmer {

namespace fs = std::filesystem;

void ExcelTool::SaveAsLocalFile(std::string_view key, std::string_view text,
                                std::string_view fileName) const {
  EditorFile(GetFilePath(fmt::format("{}/{}", CREAT_PATH, fileName), key), text, true);
}

fs::path ExcelTool::GetFilePath(std::string_view path, std::string_view fileName) const {
  // With key K and an empty file name the joined path ends in "FileData//K.txt"; normalizing
  // removes the doubled slash.
  const fs::path file =
      fs::path(fmt::format("{}{}/{}.txt", dataFolder_.string(), path, fileName)).lexically_normal();
  std::error_code reported_by_write;
  fs::create_directories(file.parent_path(), reported_by_write);
  // Appending nothing creates a missing file and leaves the text of an existing one alone.
  EditorFile(file, "", false);
  return file;
}

void ExcelTool::EditorFile(const fs::path& path, std::string_view text, bool isCleanFile) {
  std::ofstream file(path, std::ios::binary | (isCleanFile ? std::ios::trunc : std::ios::app));
  if (!(file << text << std::flush)) throw EngineError("cannot write {}", path.string());
}

}  // namespace simmer
