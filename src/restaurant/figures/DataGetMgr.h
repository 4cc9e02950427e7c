#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "restaurant/figures/IBaseMainPanelnfoGet.h"

namespace simmer {

/// What the screens note for the day; it is never saved.
struct GameDayData {
  DateTime ResetTime;
  int QuickAttractCustomerRemains = 0;
  SIMMER_FIELDS(ResetTime, QuickAttractCustomerRemains)
};

/// Hands out the restaurant's figures and today's notes.
struct DataGetMgr {
  /// Only the first call counts.
  static void Init();
  static bool IsInited();
  static void InitGameDayData();

  static const IBaseMainPanelnfoGet& MainPanelInfoGet();
  static GameDayData& GetGameDayData();
};

}  // namespace simmer
