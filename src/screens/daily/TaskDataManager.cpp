/*
 * Builds one record per id from TaskIds() at construction and fills it in place.
 */
#include "screens/daily/TaskDataManager.h"

namespace simmer {

TaskDataManager::TaskDataManager() {
  for (const int id : DailyTaskData::Instance().TaskIds())
    infos_.emplace_back(TaskLookInfo{.ID = id}).SameData();
}

}  // namespace simmer
