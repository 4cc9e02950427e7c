#pragma once

#include <string>

namespace simmer {

/// Numbers with metric prefixes.
struct UnitExtension {
  /// 2500 reads "2.5K". Beyond Y a second prefix is stacked in front: 2e30 reads "2MY".
  static std::string Trans(float value);
  static float GetPowsValue(int pows);
};

}  // namespace simmer
