/*
 * Works out how long the player was away and what follows from it. The constructor measures the
 * absence, takes the food used meanwhile out of the stock, and fixes the gift and the earnings;
 * IsShowWindows later offers that gift. Since the exit time is rewritten every few seconds, the
 * absence has to be measured before the first rewrite.
 */
#include "restaurant/offline/OutlineMgr.h"

#include <cmath>

#include "bridge/ads/AdControl.h"
#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "restaurant/GameDate.h"
#include "restaurant/offline/OutLinePanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "OUTLINT_DATA";
constexpr const char* kFirstUseKey = "isFristUseFood";
constexpr float kSecondsBetweenSaves = 5;
constexpr double kMinutesForPanel = 90;
constexpr double kMinutesForEarnings = 120;
constexpr double kWholeEarningsBelow = 1000;
constexpr double kFoodPerDeskCoin = 0.3f;
// The share of the stock that a minute away uses up.
constexpr float kLeastPercent = 0.75f;
constexpr float kMostPercent = 0.8f;

}  // namespace

OutlineMgr::OutlineMgr() {
  // Comes first, because the food used and the earnings both depend on OutlineMinutes.
  DataInit();
  OutUseFood();
  GetAddFoods();
  GetOutlineEarn();
}

void OutlineMgr::DataInit() {
  LoadData();
  AutoSaveData();
}

void OutlineMgr::LoadData() {
  // A clock that was set back would give a negative absence, which counts as 0. Without a save the
  // minutes stay as they are.
  if (const auto stored = Saves().Load<Data>(kSaveKey))
    OutlineMinutes = std::max((GameClock::NowTime() - stored->ExitTime).TotalMinutes(), 0.0);
  // Overwrites the time just measured from, so a second load would find almost no absence.
  NoteExitTime();
}

void OutlineMgr::AutoSaveData() {
  autoSave_.Stop();
  autoSave_ = Every(kSecondsBetweenSaves, [this] { NoteExitTime(); });
}

void OutlineMgr::NoteExitTime() {
  GetData.ExitTime = GameClock::NowTime();
  Saves().Save(kSaveKey, GetData);
}

bool OutlineMgr::isFristUseFood() const { return Prefs().GetInt(kFirstUseKey) == 0; }

void OutlineMgr::SetIsFristUseFood(bool noted) const { Prefs().SetInt(kFirstUseKey, noted ? 1 : 0); }

void OutlineMgr::OutUseFood() const {
  // The first start just sets the mark and uses no food.
  if (isFristUseFood()) return SetIsFristUseFood(true);
  GameDate& economy = GameDate::Instance();
  const float stock = static_cast<float>(economy.GetFood());
  // Whole food per minute: a stock of 1000 and a roll of 0.78 give 7.8, so 7. A stock of 100 gives
  // less than 1, so nothing is used however long the absence.
  const float perMinute = std::trunc(Chance().Range(kLeastPercent, kMostPercent) * stock * 0.01f);
  // Begun minutes don't count: 30.5 minutes at 7 use 210. The stock is the upper limit.
  const double used = std::min<double>(std::trunc(OutlineMinutes) * perMinute, stock);
  // Even a change of 0 would empty a stock whose first food box has not been counted yet.
  if (used > 0) economy.AddFood(-static_cast<int>(used));
}

void OutlineMgr::GetAddFoods() {
  AddFoods = static_cast<int>(GameDate::Instance().GetEarnMax() * kFoodPerDeskCoin);
}

void OutlineMgr::GetOutlineEarn() {
  // Between 90 and 120 minutes the panel opens, yet OutlineEarn stays 0.
  if (OutlineMinutes < kMinutesForEarnings) return;
  OutlineEarn = GameDate::Instance().GetEarnMax() / kMinutesForEarnings;
  // Small sums lose their fraction, so 1000 / 120 becomes 8; from 1000 upwards it is kept.
  if (OutlineEarn < kWholeEarningsBelow) OutlineEarn = std::trunc(OutlineEarn);
}

void OutlineMgr::IsShowWindows() const {
  if (OutlineMinutes < kMinutesForPanel) return;
  OutLinePanel& panel = UIManager::Instance().ShowPopUp<OutLinePanel>();
  const auto hide = [] { UIManager::Instance().HidePanel<OutLinePanel>(); };
  const auto watchVideo = [=, this] {
    Log("播放离线面板视频视频");
    AdControl::Instance().ShowRwAd({"food_video", UIManager::Instance().StillOpen<OutLinePanel>()},
                                   [=, this] {
                                     hide();
                                     // The video fills the store, whereas the plain button adds
                                     // the fixed AddFoods.
                                     AddFoodsToFull();
                                   });
  };
  const auto take = [=, this] {
    hide();
    GameDate::Instance().AddFood(AddFoods);
  };
  panel.SetInfo(AddFoods);
  panel.AddListen(hide, watchVideo, take);
}

void OutlineMgr::AddFoodsToFull() const {
  GameDate& economy = GameDate::Instance();
  economy.AddFood(economy.Data().FoodMax - economy.GetFood());
}

}  // namespace simmer
