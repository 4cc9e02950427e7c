#pragma once

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

struct GuideInfo {
  int GuideID = 0;
  bool IsComplete = false;
  std::string Dir;
  SIMMER_FIELDS(GuideID, IsComplete, Dir)
};

struct GuideData {
  /// The player has called a customer in, as a guide asked.
  bool CustomIsCanEnter = false;
  /// The player has entered a level, as a guide asked.
  bool IsEnterGameScense = false;
  OrderedMap<int, GuideInfo> mDic_guideinfo;
  SIMMER_FIELDS(CustomIsCanEnter, IsEnterGameScense, mDic_guideinfo)
};

/// Which one-time guides the player has seen.
class GuideMgr : public Singlton<GuideMgr> {
 public:
  GuideMgr();

  /// Only the levels' first-play hints can be pending; every other guide counts as complete.
  bool GuideIsComplete(int id) const;
  void CompleteGuide(int guideID);
  /// The gate of the restaurant's buttons, which says so with a toast when it is shut.
  bool IsComtetAllGuide() const;
  void SaveData() const;

  GuideData GetGuideData;
};

}  // namespace simmer
