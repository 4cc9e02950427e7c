/*
 * Lists the event's dishes with their claim buttons and shows a pool line whose head count is
 * generated on the device. InitList makes the rows on waking; RefreshUI then redraws them from
 * GameSchduleMgr, both when the dialog opens and after a claim. The pool line runs apart from
 * that, on a timer begun in Start, and its count is kept in the preferences.
 */
#include "rewards/dish_event/MGameSchdulePanel.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "rewards/dish_event/GameSchdulePanel.h"

namespace simmer {
namespace {

using GameSchdule::CompleteState;
using GameSchdule::GameSchduleMgr;

constexpr const char* kHeadCountKey = "GuafenInfo_key";
constexpr int kFirstHeadCountLimit = 50;
constexpr int kRiseLimit = 10;
constexpr float kSecondsBetweenRises = 60;
constexpr int kPoolYuan = 1'000'000;

}  // namespace

SIMMER_COMPONENT(MGameSchdulePanel);

void MGameSchdulePanel::InitList() {
  for (const int id : GameSchduleMgr::Instance().GetInfoList()) {
    // Skipping before a row is taken leaves the template free for the first dish that has a table
    // entry.
    if (!Tables().Get<Config_Dishes>(id)) continue;
    Node& row = mlist.empty() ? *Item : Item->Clone(Content);
    row.name = fmt::format("Dish{}", id);
    AddOverrideListen(row.Get<Button>("NoCompleteBtn"), [] {});
    AddOverrideListen(row.Get<Button>("GotRewardBtn"), [] {});
    AddOverrideListen(row.Get<Button>("GetBtn"), [this, id] {
      // Claiming comes first so that the bar and buttons are redrawn from the new state.
      GameSchduleMgr::Instance().Claim(id);
      RefreshUI();
    });
    mlist.Set(id, row);
  }
  Item->SetActive(!mlist.empty());
}

void MGameSchdulePanel::Start() {
  AddOverrideListen(*CloseBtn, [this] { CloseBtnLogic(); });
  GuafenInfo();
}

void MGameSchdulePanel::CloseBtnLogic() { GetNode().Get<GameSchdulePanel>().Hide(); }

void MGameSchdulePanel::RefreshUI() {
  const GameSchduleMgr& event = GameSchduleMgr::Instance();
  MSliderControl->SetSlider(event.ClaimedShare());
  for (const auto& [id, row] : mlist) {
    // Needs an entry for the dish, since the pointer is not tested; the ids come from GetInfoList,
    // which lists dishes that have one.
    const GameSchdule::Info& dish = *event.GetOtherInfo(id);
    SetOtherInfo(*row, dish);
    if (dish.State == CompleteState::GotReward) row->BringToFront();
  }
}

void MGameSchdulePanel::SetOtherInfo(Node& row, const GameSchdule::Info& info) {
  FoodLookInfo& dish = FoodInfoMgr::Instance().GetInfo(info.ID);
  row.Get<Image>("Icon").SetSprite(dish.GetSprite());
  row.Get<Text>("Text").SetText("{}达到3级", dish.Name);
  row.Get<SliderControl>("Slider").SetSlider(info.Schdule);
  row.At("NoCompleteBtn").SetActive(info.State == CompleteState::NoComplete);
  row.At("GetBtn").SetActive(info.State == CompleteState::Complete);
  row.At("GotRewardBtn").SetActive(info.State == CompleteState::GotReward);
}

int MGameSchdulePanel::GuafenPeoples() {
  // Zero stands for no count yet. A draw of 0 is stored too, so the next call draws again.
  if (Prefs().GetInt(kHeadCountKey) == 0) SetGuafenPeoples(Chance().Range(0, kFirstHeadCountLimit));
  return Prefs().GetInt(kHeadCountKey);
}

void MGameSchdulePanel::SetGuafenPeoples(int count) { Prefs().SetInt(kHeadCountKey, count); }

void MGameSchdulePanel::GuafenInfo() {
  RefreshGuafeninfo();
  Every(kSecondsBetweenRises, [this] {
    const int rise = Chance().Range(0, kRiseLimit);
    const int count = GuafenPeoples() + rise;
    SetGuafenPeoples(count);
    Log("{}+{}", count, rise);
    RefreshGuafeninfo();
  });
}

void MGameSchdulePanel::RefreshGuafeninfo() {
  const int count = GuafenPeoples();
  Log("{}", count);
  // Keeps zero out of the division below. The share is rounded down to whole yuan: 30 people give
  // 1000000 / 30 = 33333.
  if (count <= 0) return GuafenDir->SetText("当前还没有人集满");
  GuafenDir->SetText("当前已有{}人集满,每人可瓜分<color=#ffd431>{}</color>元", count, kPoolYuan / count);
}

}  // namespace simmer
