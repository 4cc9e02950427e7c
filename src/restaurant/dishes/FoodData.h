#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "restaurant/dishes/FoodLookInfo.h"

namespace simmer {

/// The saved state of each dish: its research and its level. A new player owns dish 1.
class FoodData {
 public:
  struct Data {
    bool IsUnlock = false;  ///< The research has started.
    DateTime UnlockTime;
    int UnlockNeedTime = 0;  ///< Seconds.
    bool IsCanUse = false;   ///< The research has finished.
    int Lv = 1;
    SIMMER_FIELDS(IsUnlock, UnlockTime, UnlockNeedTime, IsCanUse, Lv)
  };

  /// Loads the record, once a run. Any other call does this first.
  static void Init();
  static void LoadData();
  static void SaveData();

  static void SetData(int id, int lv, bool isUnlock, bool isCanUse);
  /// Starts a research of `mUnlockNeedTime` seconds.
  static void UpdateData(int id, int lv, bool isUnlock, DateTime nowTime, int mUnlockNeedTime);
  /// Finishes a research whose time has passed. Null for a dish never written; good until the next write.
  static const Data* GetInfo(int id);
  /// Also gives the whole seconds of research left.
  static const Data* GetInfo(int id, int& remainTime);
  /// What a research countdown shows: the research time less the whole seconds gone by, so that it steps
  /// by one every second and reaches 0 just as the research ends. 0 once it has ended.
  static int CountdownSeconds(int id);
  /// The dishes that can be ordered, in the order in which they were first written.
  static std::vector<int> UsableIds();
  static DateTime GetNowTime();

  /// The dearest owned dish, which is the one with the highest id.
  static FoodLookInfo& FoodMaxInfo();
  static double FoodMaxPrice();
};

}  // namespace simmer
