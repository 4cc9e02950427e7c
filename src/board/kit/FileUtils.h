#pragma once

#include <string_view>

#include "board/rules/LevelFile.h"

namespace simmer {

/// Reads the board kit's JSON files by resource path, such as "Levels/7".
class FileUtils {
 public:
  /// For `Level` and `GameConfiguration`. A missing or faulty file is an engine error that names it.
  template <class T>
  static T LoadJsonFile(std::string_view path);
  static bool FileExists(std::string_view path);

  static Level LoadLevel(int number);
};

template <>
Level FileUtils::LoadJsonFile<Level>(std::string_view path);
template <>
GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(std::string_view path);

}  // namespace simmer
