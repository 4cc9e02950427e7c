#pragma once

#include <cstdint>

#include "board/rules/GameConfiguration.h"
#include "board/rules/Level.h"

namespace simmer::levels {

/// A hash of every board, score and event over games of random and bot moves on one level, with props and
/// the end award: the same before and after a change that keeps the rules as they are.
std::uint64_t Fingerprint(const Level& level, const GameConfiguration& config, int number);

}  // namespace simmer::levels
