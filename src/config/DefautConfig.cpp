/*
 * Loads the tables first, then offers their unlocked default queues to openQueue.
 */
#include "config/DefautConfig.h"

#include "config/GameTableExtension.h"
#include "config/rows/LineUpTypeDefault.h"

namespace simmer {

void DefautConfig::Init() {
  GameTableExtension::Init();
  LoadExcel_LineUpDefalut();
}

void DefautConfig::LoadExcel_LineUpDefalut() {
  const auto& open = Instance().openQueue;
  for (const LineUpTypeDefault& row : Tables().GetList<LineUpTypeDefault>()) {
    // While no callback is set, rows are passed over; calling an empty std::function would throw.
    if (row.IsUnLock && open) open(row.LineUpType, row.UnLockIndex);
  }
}

}  // namespace simmer
