#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

// Sheets for the designers' reference: they are loaded and checked, and no feature reads them.

/// The cash range of a video for a band of balances.
struct Config_VideoCash {
  int ID = 0;
  float NowMin = 0;
  float NowMax = 0;
  float Max = 0;
  float Min = 0;
  SIMMER_FIELDS(ID, NowMin, NowMax, Max, Min)
};
SIMMER_SHEET(Config_VideoCash, "GameConfig", ID);

/// The score of a way of clearing blocks.
struct Config_LevelScore {
  int TypeID = 0;
  std::string EliminateType;
  int GetScore = 0;
  SIMMER_FIELDS(TypeID, EliminateType, GetScore)
};
SIMMER_SHEET(Config_LevelScore, "GameConfig", TypeID);

/// The level mode's reward for a band of advertisement value.
struct pebblor_ecpm {
  int ID = 0;
  int ecpmMin = 0;
  int ecpmMax = 0;
  float RewardNum = 0;
  SIMMER_FIELDS(ID, ecpmMin, ecpmMax, RewardNum)
};
SIMMER_SHEET(pebblor_ecpm, "PebblorConfig", ID);

/// What a task type counts.
struct Config_TaskTypeInfo {
  std::string Dir;
  int TaskType = 0;
  SIMMER_FIELDS(Dir, TaskType)
};
SIMMER_SHEET(Config_TaskTypeInfo, "GameConfig", TaskType);

/// A number unit. The formatter of the same name has a file of its own.
namespace sheets {
struct GameUnit {
  int ID = 0;
  std::string Unit;
  int N = 0;
  SIMMER_FIELDS(ID, Unit, N)
};
}  // namespace sheets
SIMMER_SHEET(sheets::GameUnit, "Config", ID);

}  // namespace simmer
