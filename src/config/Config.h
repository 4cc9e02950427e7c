/*
 * Holds one compile-time string constant, so no instance is needed.
 */
#pragma once

#include <string_view>

namespace simmer {

struct Config {
  static constexpr std::string_view m_SaveStr = "GameSaveinfo";
};

}  // namespace simmer
