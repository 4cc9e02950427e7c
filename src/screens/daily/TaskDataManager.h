#pragma once

#include <vector>

#include "screens/daily/TaskLookInfo.h"

namespace simmer {

/// Keeps the views of today's tasks for the whole run.
class TaskDataManager : public Singlton<TaskDataManager> {
 public:
  TaskDataManager();

  /// The same records on every call.
  std::vector<TaskLookInfo>& GetTodayInfos() { return infos_; }

 private:
  std::vector<TaskLookInfo> infos_;
};

}  // namespace simmer
