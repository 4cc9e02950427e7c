/*
 * Puts the saved number of cooks to work at the saved speed and has one of them speak now and
 * then.
 */
#include "people/staff/CookerManger.h"

#include "engine/AppServices.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/talk/RoleWordManager.h"

namespace simmer {
namespace {

constexpr std::string_view kKey = "CookerData_Key";
constexpr int kShortestTalkGap = 17;
constexpr int kLongestTalkGap = 21;
constexpr Vec2 kLinePos{-0.4f, 55};

}  // namespace

SIMMER_COMPONENT(CookerManger);

void CookerManger::Init() {
  const LaborerInfo& level = LaborerMgr::Instance().GetInfo(LaborerData::RoleType::Chef);
  // The Chef level supplies the numbers only until a save exists.
  cookerData = Saves().LoadOr(kKey, CookerData{level.Numbers, level.NowPower});
  if (!Saves().Has(kKey)) SaveData();
}

void CookerManger::ShowCooker() {
  Init();
  for (CookerControl* cook : mCookerList) {
    // With num 2, cooks 1 and 2 pass; the others are skipped, not switched off.
    if (cook->CookerIndex > cookerData.num) continue;
    cook->SetActive(true);
    cook->cookSpeed = cookerData.cookSpeed;
    if (std::ranges::count(NowmCookerList, cook, &Ref<CookerControl>::Get) == 0)
      NowmCookerList.push_back(cook);
  }
  RandomTalkBox();
}

void CookerManger::RandomTalkBox() {
  // The gap of 17 to 21 is drawn once per timer, the speaking cook anew each time.
  Every(LooksChance().Range(kShortestTalkGap, kLongestTalkGap + 1), [this] {
    if (NowmCookerList.empty()) return;
    RoleWordManager::Instance().ShowTalkBox(
        RoleWordManager::RoleType::Chef, RoleWordManager::RoleState::State,
        LooksChance().Pick(NowmCookerList)->GetTalkBox(), 0, {}, kLinePos);
  });
}

void CookerManger::UpdataPower(int num, float cookSpeed) {
  // Working cooks are not touched here; ShowCooker reads the new numbers through Init.
  cookerData = {num, cookSpeed};
  SaveData();
}

void CookerManger::SaveData() const { Saves().Save(kKey, cookerData); }

}  // namespace simmer
