#pragma once

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The milestones of the dishes at which the dish event's panel has already opened by itself.
class HuoguoAutoShowPanelData : public Singlton<HuoguoAutoShowPanelData> {
 public:
  struct Data {
    bool IsFirstGuide = false;
    OrderedMap<int, bool> mDic_Tip;  ///< By dish, for reaching the top level.
    SIMMER_FIELDS(IsFirstGuide, mDic_Tip)
  };

  static constexpr const char* key = "HuoguoAutoShowPanelData";

  HuoguoAutoShowPanelData() { LoadData(); }
  void LoadData();
  void SaveData() const;
  /// Uses up one milestone that has been reached, if there is one.
  bool TakeMilestone();

  Data GetData;

 private:
  bool MarkFirstMilestone();
  bool MarkTopLevelDish();
};

}  // namespace simmer
