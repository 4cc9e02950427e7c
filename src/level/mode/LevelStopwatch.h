#pragma once

#include <map>
#include <optional>

#include "engine/data/DateTime.h"

namespace simmer {

/// Reports the start and the end of each level to the host, with the time played less that of videos.
class LevelStopwatch {
 public:
  void Enter(int level);
  void Exit(int level, bool isWin);
  void StartVideo(int level);
  void EndVideo(int level);

 private:
  struct Times {
    std::optional<DateTime> start;
    std::optional<DateTime> videoStart;
    int videoSeconds = 0;
  };

  std::map<int, Times> levels_;
};

}  // namespace simmer
