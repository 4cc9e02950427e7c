/*
 * Holds the completed booster guides in a map that is loaded and saved as a whole under one key.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"
#include "level/mode/PropGuideType.h"

namespace simmer {

struct PBPropData {
  OrderedMap<PropGuideType, bool> mdic_guideInfo;
  SIMMER_FIELDS(mdic_guideInfo)
};

/// Which boosters the player has been taught.
class PBPropGuideData : public Singlton<PBPropGuideData> {
 public:
  // Progress is found again only under this key, so changing it would leave earlier saves unread.
  static constexpr const char* Localkey = "PBPropGuideData_key";

  PBPropGuideData();

  // A type with no entry counts as not yet taught.
  bool GetPropGuideState(PropGuideType type) const { return GetData.mdic_guideInfo.ValueOr(type); }
  void CompletePropGuide(PropGuideType type);
  void SaveData() const;

  PBPropData GetData;
};

}  // namespace simmer
