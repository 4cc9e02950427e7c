#include "screens/guide/GuideMgr.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "foundation/GameVersionControl.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

namespace {

constexpr const char* kSaveKey = "GuideMgr";

struct IdRange {
  int first;
  int last;
};

constexpr IdRange kRegistered[] = {{0, 9}, {16, 17}, {19, 28}, {101, 116}, {303, 306}};
constexpr IdRange kNeeded{21, 28};
constexpr int kLastRestaurantGuide = 109;

}  // namespace

GuideMgr::GuideMgr() {
  const auto stored = Saves().Load<GuideData>(kSaveKey);
  if (stored) GetGuideData = *stored;
  if (!stored) SaveData();
  for (const auto [first, last] : kRegistered) {
    for (int id = first; id <= last; ++id) GetGuideData.mDic_guideinfo[id].GuideID = id;
  }
}

bool GuideMgr::GuideIsComplete(int id) const {
  return id < kNeeded.first || id > kNeeded.last || GetGuideData.mDic_guideinfo.At(id).IsComplete;
}

void GuideMgr::CompleteGuide(int guideID) {
  if (!std::exchange(GetGuideData.mDic_guideinfo.At(guideID).IsComplete, true)) SaveData();
}

bool GuideMgr::IsComtetAllGuide() const {
  if (GameVersionControl::VersionIndex() > 2 || GuideIsComplete(kLastRestaurantGuide)) return true;
  ShowPublicTip::Instance().Show("请先完成引导");
  return false;
}

void GuideMgr::SaveData() const { Saves().Save(kSaveKey, GetGuideData); }

}  // namespace simmer
