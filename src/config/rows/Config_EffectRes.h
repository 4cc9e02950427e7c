#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A visual effect and the prefab that shows it.
struct Config_EffectRes {
  std::string EffectName;
  std::string ResPath;
  SIMMER_FIELDS(EffectName, ResPath)
};
SIMMER_SHEET(Config_EffectRes, "GameConfig", EffectName);

}  // namespace simmer
