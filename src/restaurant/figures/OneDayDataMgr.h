#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Counts today's visits of the gift visitor.
class OneDayDataMgr : public Singlton<OneDayDataMgr> {
 public:
  struct Data {
    DateTime ResetTime;
    int SpecialEvent = 0;
    SIMMER_FIELDS(ResetTime, SpecialEvent)
  };

  OneDayDataMgr();
  void SaveData() const;

  Data Get;
};

}  // namespace simmer
