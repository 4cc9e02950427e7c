/*
 * Maps a resource path to a JSON file, "Levels/7" to "Levels/7.json", and passes its text to the
 * parser for the wanted type.
 */
#include "board/kit/FileUtils.h"

#include "engine/App.h"
#include "engine/core/Error.h"

namespace simmer {
namespace {

std::string FileOf(std::string_view path) { return fmt::format("{}.json", path); }

// The parser receives only the text, so its error is thrown again here with the file's name in
// front. Errors of other types pass through unchanged.
auto Load(std::string_view path, auto parse) {
  try {
    return parse(Content().Read(FileOf(path)));
  } catch (const LevelFileError& error) {
    throw EngineError("{}: {}", FileOf(path), error.what());
  }
}

}  // namespace

template <>
Level FileUtils::LoadJsonFile<Level>(std::string_view path) {
  return Load(path, ParseLevel);
}

template <>
GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(std::string_view path) {
  return Load(path, ParseGameConfiguration);
}

bool FileUtils::FileExists(std::string_view path) { return Content().Locate(FileOf(path)).has_value(); }

Level FileUtils::LoadLevel(int number) { return LoadJsonFile<Level>(LevelPath(number)); }

}  // namespace simmer
