/*
 * Answers questions about popularity from two tables: what a level asks for, which grade comes
 * next and what the current one is called. The searches compare values and don't rely on the order
 * of the rows. CelebrateGrade turns a new grade into a panel that pays coins for a video.
 */
#include "restaurant/player/Popularity.h"

#include <algorithm>

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_LevelNeedPop.h"
#include "engine/data/Numbers.h"
#include "foundation/IDebug.h"
#include "restaurant/GameDate.h"
#include "screens/dialogs/PopLvUpPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

/// Levels beyond the sheet ask for what earlier ones did.
constexpr int kLastListedLevel = 200;
constexpr int kLevelsBack = 150;
constexpr std::string_view kGradePrefix = "LV:";

}  // namespace

int Popularity::NeededForLevel(int level) {
  // Level 201 asks for what 51 does, and 350 for what 200 does.
  if (level > kLastListedLevel) level -= kLevelsBack;
  const Config_LevelNeedPop* first = nullptr;
  for (const Config_LevelNeedPop& row : Tables().GetList<Config_LevelNeedPop>()) {
    // The row must lie strictly above the level; among those the lowest ID wins. With none left
    // the need is 0.
    if (row.levelNum > level && (!first || row.ID < first->ID)) first = &row;
  }
  return first ? first->PopLimit : 0;
}

const Config_PopLevel* Popularity::NextGrade(double popularity) {
  const Config_PopLevel* next = nullptr;
  for (const Config_PopLevel& grade : Tables().GetList<Config_PopLevel>()) {
    // The nearest grade above wins, and null means that the top is reached.
    if (grade.NeedPop > popularity && (!next || grade.NeedPop < next->NeedPop)) next = &grade;
  }
  return next;
}

std::string Popularity::Title(int popularity) {
  const Config_PopLevel* reached = &Tables().GetList<Config_PopLevel>().at(0);
  for (const Config_PopLevel& grade : Tables().GetList<Config_PopLevel>()) {
    // The first row is just a starting value. While it is still out of reach, a reached grade may
    // replace it whatever its own need.
    if (grade.NeedPop <= popularity && (reached->NeedPop > popularity || grade.NeedPop > reached->NeedPop))
      reached = &grade;
  }
  std::string_view number = reached->PopName;
  // "LV:7" is reported as 7, and a name without a readable number as 0. Each call sends this
  // event, so asking for a title isn't free of effects.
  if (number.starts_with(kGradePrefix)) number.remove_prefix(kGradePrefix.size());
  UmengDisMgr::Instance().CountOnPeoples("level_rq", ParseInt(number).value_or(0));
  return "人气" + reached->PopName;
}

void Popularity::CelebrateGrade(const Config_PopLevel& grade) {
  // Rolled once, so the panel shows the very sum that the video pays.
  const double coins = GameDate::Instance().RandomPopLvCoin();
  // The name is copied because the video ends long after this call.
  const auto collect = [coins, name = grade.PopName] {
    GameDate::Instance().AddCoins(coins);
    UIManager::Instance().HidePanel<PopLvUpPanel>();
    UmengDisMgr::Instance().CountOnPeoples("level_rq_fb", name);
  };
  const auto decline = [] {
    IDebug::Log("直接领取");
    UIManager::Instance().HidePanel<PopLvUpPanel>();
  };
  PopLvUpPanel& panel = UIManager::Instance().ShowPopUp<PopLvUpPanel>();
  panel.SetInfo(coins, grade.ID - 1);
  panel.AddListen(
      [collect, &panel] { AdControl::Instance().ShowRwAd({"rq_upgrade_video", panel.StillOpen()}, collect); },
      decline);
}

}  // namespace simmer
