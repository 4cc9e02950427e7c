/*
 * Decides whether a customer leaves a star or a bubble, finds it a landing spot and shows it as an
 * icon to tap. Permission is tested first, because Drop already rolls a scatter and asks for a
 * spot. A guide is tried only once something has really landed. What a tap does travels with the
 * icon as an action.
 */
#include "restaurant/manager/CustomerDrops.h"

#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/HotSellControl.h"
#include "screens/drops/QiPaoIconFly.h"
#include "screens/drops/QiPaoPointManager.h"
#include "screens/drops/RemaiIconFly.h"
#include "screens/drops/StarPointManger.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/effects/EffectName.h"
#include "ui/effects/GameEffectMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kScatter = 0.2f;
constexpr float kStarReach = 1;
constexpr float kBubbleReach = 1.5f;
constexpr float kGlintSeconds = 0.5f;
constexpr int kPercentOfEarlyStars = 51;

bool IsDone(int step) { return GuideMgr::Instance().GuideIsComplete(step); }

bool IsHallInView() {
  return MainGameMgr::Instance().isOnlyShowMainPanel && !MainGameMgr::Instance().IsRunningGameScense.Get();
}

bool MayDropStar() {
  if (Build().variant == 1 && !IsDone(guide::kPiggyBank)) return false;
  // Variant 3 alone skips the bubble guide and the view of the hall; elsewhere no star falls while
  // a level is running.
  if (Build().variant != 3 && !(IsDone(guide::kBubble) && IsHallInView())) return false;
  if (HotSellControl::Instance().IsHotTime()) return false;
  // The roll must come out below 51 until the piggy-bank guide is done; afterwards it no longer
  // matters. Variant 1 has passed that guide by here, so the roll never decides there.
  return Chance().Range(0, 100) < kPercentOfEarlyStars || IsDone(guide::kPiggyBank);
}

bool MayDropBubble() {
  // Variants other than 1 and 2 drop bubbles with no condition at all.
  switch (Build().variant) {
    case 1:
      return IsDone(guide::kPiggyBank) && GuideMgr::Instance().GetGuideData.IsEnterGameScense &&
             IsHallInView();
    case 2: return IsDone(guide::kSecondTable) && IsHallInView();
    default: return true;
  }
}

/// Drops an icon on a free spot within reach, aimed at the hot-sale button. False when there is no spot.
template <class Spots, class Icons>
bool Drop(Vec2 customer, float reach, Action onTap) {
  // The icon needs the hot-sale button as its target, so nothing drops without the main screen.
  const MainPanel* screen = UIManager::Instance().GetBase<MainPanel>();
  if (!screen) return false;
  const Vec2 scatter{Chance().Range(-kScatter, kScatter), Chance().Range(-kScatter, kScatter)};
  const Vec2 spot = Spots::Instance().FallDownPoint(customer + scatter, reach);
  // The zero vector is the sign for no free spot, so it can't serve as a landing place.
  if (spot == Vec2{}) return false;
  Icons::Instance().ShowOneStart(customer, spot, screen->bestSellBtn->GetNode().Position(), std::move(onTap));
  return true;
}

void CollectStar() {
  // The meter fills before the refresh, which then shows the new value. The star counts even when
  // the main screen is gone.
  HotSellControl::Instance().AddHotSellFill(1);
  if (MainPanel* screen = UIManager::Instance().GetBase<MainPanel>()) {
    screen->HotSellRefrish();
    GameEffectMgr::Instance().PlayEffect(EffectName::effect_ziyuanshanguang01,
                                         screen->bestSellBtn->GetNode().Position(), kGlintSeconds);
  }
  GameDate::Instance().TotleHaoPing();
}

void OpenBubble() { MainGameMgr::Instance().ShowHbOpenPanel(); }

}  // namespace

void CustomerDrops::DropStar(Vec2 customer) {
  if (MayDropStar() && Drop<StarPointManger, RemaiIconFly>(customer, kStarReach, CollectStar)) {
    GuideMgr::Instance().TryShowGuide_111();
  }
}

void CustomerDrops::DropBubble(Vec2 customer) {
  if (MayDropBubble() && Drop<QiPaoPointManager, QiPaoIconFly>(customer, kBubbleReach, OpenBubble)) {
    GuideMgr::Instance().TryShowGudie_105();
  }
}

}  // namespace simmer
