#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "board/rules/GameConfiguration.h"
#include "board/rules/Level.h"

namespace simmer {

inline constexpr int kLevelFileCount = 250;
/// A resource path; like a level's, its file adds ".json".
inline constexpr std::string_view kGameConfigurationPath = "game_configuration";

/// A level or configuration text that cannot be used. The message names the member at fault.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The resource path of a level, "Levels/7". Past the last file the levels go round from file 51.
std::string LevelPath(int number);

/// Both throw LevelFileError.
Level ParseLevel(std::string_view json);
GameConfiguration ParseGameConfiguration(std::string_view json);

}  // namespace simmer
