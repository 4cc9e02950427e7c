#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The cash ladder of players above an eCPM. Each list has one entry for each step.
struct ScheduleConfig {
  int id = 0;
  float ecpm = 0;
  std::vector<float> pro;      ///< The progress that a video adds, in percent.
  std::vector<float> profits;  ///< The revenue margin that the step needs, in yuan.
  std::vector<float> showRed;  ///< The cash prize, in yuan.
  SIMMER_FIELDS(id, ecpm, pro, profits, showRed)
};
SIMMER_SHEET(ScheduleConfig, "TwistedConfig", id);

/// A draw hands out `reward` fragments to a player who holds at least `debris` of that kind.
struct DebrisConfig {
  int id = 0;
  int debris = 0;
  int reward = 0;
  SIMMER_FIELDS(id, debris, reward)
};
SIMMER_SHEET(DebrisConfig, "TwistedConfig", id);

/// The counts of a task's six conditions; 0 leaves one out.
struct TaskConfig {
  int id = 0;
  int black1 = 0, black2 = 0, black3 = 0, black4 = 0, black5 = 0, black6 = 0;
  SIMMER_FIELDS(id, black1, black2, black3, black4, black5, black6)
};
SIMMER_SHEET(TaskConfig, "TwistedConfig", id);

/// The withdraw keys of a cash prize, for the day's first withdrawal, its second, and so on.
struct TwistedWDConfig {
  int id = 0;
  float reward = 0;
  std::vector<std::string> keys;
  SIMMER_FIELDS(id, reward, keys)
};
SIMMER_SHEET(TwistedWDConfig, "TwistedConfig", id);

}  // namespace simmer
