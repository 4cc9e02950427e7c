#pragma once

#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"
#include "rewards/envelope_table/HbConfig.h"

namespace simmer {

enum class HBType { PassLevel_Hb, Timelimit_Hb };

/// The placements and analytics keys of one type of envelope.
struct HBData {
  std::string HbType, hbName, RwAd, IntAd;
  std::string Enter_people_Point, Enter_times_Point;
  std::string Exit_people_Point, Exit_times_Point;
  std::string GetAward_people_Point, GetAward_times_Point;
};

/// The table of the level mode's envelope types.
class HBManger : public Singlton<HBManger> {
 public:
  /// Builds the table, once, and logs it.
  void Init();
  /// Null for a type without a row.
  const HBData* GetData(HBType type) const { return hbInfoDic.Find(type); }
  const HbConfig* GetConfig(int id) const;

  int ShowingHBID = 1;

 private:
  void LoadData();

  OrderedMap<HBType, HBData> hbInfoDic;
};

}  // namespace simmer
