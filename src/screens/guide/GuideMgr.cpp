/*
 * Keeps which guides are complete and picks the next one to offer. The constructor loads the
 * stored data and then gives each registered id an entry. The other decisions rest on
 * GuideIsComplete, so the list of needed ids given to the constructor switches whole steps on or
 * off. OfferNextGuide walks the chain of the build's variant and starts at most one step, and
 * CompleteGuide records and saves the end of one.
 */
#include "screens/guide/GuideMgr.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "foundation/GameVersionControl.h"
#include "restaurant/MainGameMgr.h"
#include "screens/guide/GuidePanel.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

namespace {

constexpr const char* kSaveKey = "GuideMgr";

struct IdRange {
  int first;
  int last;
};

// Both ends are included. Ids in the gaps, such as 10 to 15 and 18, get no entry from here.
constexpr IdRange kRegistered[] = {{0, 9}, {16, 17}, {19, 28}, {101, 116}, {303, 306}};
constexpr float kAttractDelaySeconds = 1;

}  // namespace

GuideMgr::GuideMgr(std::vector<int> needed) : mlist_needGuide(std::move(needed)) {
  const auto stored = Saves().Load<GuideData>(kSaveKey);
  if (stored) GetGuideData = *stored;
  if (!stored) SaveData();
  for (const auto [first, last] : kRegistered) {
    // Adds the ids that the stored data lacks and leaves IsComplete of the others as loaded.
    for (int id = first; id <= last; ++id) GetGuideData.mDic_guideinfo[id].GuideID = id;
  }
}

// True for an id that has no entry, is finished or is not needed. With the default list guide 1 is
// therefore complete from the start, while 21 is pending until it ends.
bool GuideMgr::GuideIsComplete(int id) const {
  const GuideInfo* info = GetGuideData.mDic_guideinfo.Find(id);
  return !info || info->IsComplete || std::ranges::count(mlist_needGuide, id) == 0;
}

void GuideMgr::CompleteGuide(int guideID) {
  // Saves only when the flag turns from false to true, so repeated calls write nothing. The id
  // must have an entry.
  if (!std::exchange(GetGuideData.mDic_guideinfo.At(guideID).IsComplete, true)) SaveData();
}

bool GuideMgr::IsComtetAllGuide() const {
  // Up to index 2 the gate waits for guide 109; those chained after it, such as 110, do not hold
  // it shut.
  if (GameVersionControl::VersionIndex() > 2 || GuideIsComplete(guide::kSevenDayPlan)) return true;
  if (GuidePanel::AsksForButton()) return true;
  ShowPublicTip::Instance().Show("请先完成引导");
  return false;
}

void GuideMgr::GreetOnMainScreen() {
  // Guide 7 follows the end of guide 1. If guide 1 was already complete and 7 was not, 7 comes
  // alone after a second.
  if (!GuideIsComplete(guide::kWelcome)) return ShowGuide_1([this] { TryShowGuide_7(); });
  if (!GuideIsComplete(guide::kAttract)) After(kAttractDelaySeconds, [this] { TryShowGuide_7(); });
}

bool GuideMgr::OfferNextGuide() {
  using namespace guide;
  // Starts a step if its predecessor is complete and it is not, and tells whether it did. The
  // chains below join these with ||, so the first step that is due ends the search. With 1, 7 and
  // 103 complete in variant 1, the first offer fails and the second starts 104.
  const auto offer = [this](int after, int id, void (GuideMgr::*step)()) {
    const bool isDue = GuideIsComplete(after) && !GuideIsComplete(id);
    if (isDue) (this->*step)();
    return isDue;
  };
  switch (GameVersionControl::VersionIndex()) {
    case 1:
      return offer(kWelcome, kAttract, &GuideMgr::TryShowGuide_7) ||
             offer(kFoodAfterWaiter, kLevelButton, &GuideMgr::TryShowGuide_104) ||
             (!MainGameMgr::Instance().IsRunningGameScense.Get() &&
              offer(kLevelButton, kTasks, &GuideMgr::TryShowGuide_108)) ||
             offer(kTasks, kSevenDayPlan, &GuideMgr::TryShowGuide_109) ||
             offer(kSevenDayPlan, kPiggyBank, &GuideMgr::TryShowGuide_110);
    case 2:
      // Guides 303 and 105 are conditions only: this chain does not start them, so 304 and 110
      // wait until they are completed elsewhere.
      return offer(kWelcome, kAttract, &GuideMgr::TryShowGuide_7) ||
             offer(kTakeOrder, kFoodAfterOrder, &GuideMgr::TryShowGuide_304) ||
             offer(kFoodAfterOrder, kQuestStrip, &GuideMgr::TryShowGuide_305) ||
             offer(kQuestStrip, kFirstEnvelope, &GuideMgr::OfferFirstEnvelope) ||
             offer(kFirstEnvelope, kSevenDayPlan, &GuideMgr::TryShowGuide_109) ||
             offer(kSevenDayPlan, kSecondTable, &GuideMgr::TryShowGuide_306) ||
             offer(kBubble, kPiggyBank, &GuideMgr::TryShowGuide_110);
    default:
      // There is no chain to run here, so these guides are marked complete and checks on them
      // pass. Once that is done, further calls write nothing.
      for (const int id :
           {kWelcome, kAttract, kFoodAfterOrder, kFirstEnvelope, kSevenDayPlan, kSecondTable, kPiggyBank}) {
        CompleteGuide(id);
      }
      return false;
  }
}

// Opening the panel does not complete guide 0; it stays due until CompleteGuide is called for it.
void GuideMgr::OfferFirstEnvelope() { MainGameMgr::Instance().ShowHbOpenPanel(); }

void GuideMgr::SaveData() const { Saves().Save(kSaveKey, GetGuideData); }

}  // namespace simmer
