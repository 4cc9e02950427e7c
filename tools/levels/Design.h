#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/rules/Sketch.h"

namespace simmer::levels {

/// A level as its designer states it, before the bot has measured it.
struct Design {
  struct Collect {
    /// A `BlockType`'s name, or "Ice".
    std::string kind;
    /// 0 asks for all that the board starts with.
    int amount = 0;
  };

  /// The level with no stars yet, and the least limit that the designer allows.
  Level ToLevel() const;

  int number = 0;
  std::string name;
  rules::Sketch rows;
  std::vector<ColorBlockType> colors;
  std::vector<Collect> goals;
  int scoreGoal = 0;
  LimitType limitType = LimitType::Moves;
  int limit = 0;
  int penalty = 0;
  int collectableChance = 0;
};

/// Reads the "level" or "pattern" entries of handmade.txt or patterns.txt.
std::vector<Design> ParseDesigns(const std::string& text);

}  // namespace simmer::levels
