#pragma once

#include <string>

#include "board/rules/Level.h"

namespace simmer::levels {

/// A level's file, with one board row to a line.
std::string LevelJson(const Level& level);

}  // namespace simmer::levels
