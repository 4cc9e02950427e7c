/*
 * Runs the chain of popularity envelopes and saves their states. Each popularity change goes
 * through CheckLocalData, which marks an unlocked envelope that has met its target; Claim then
 * closes it, unlocks the next and pays.
 */
#include "rewards/popularity/RenqihongbaoMgr.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "restaurant/GameDate.h"
#include "rewards/Goal.h"
#include "rewards/popularity/Config_popRed.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "RenqihongbaoMgr";

void Mend(RenqihongbaoMgr::Data& data) {
  using enum RenqihongbaoMgr::State;
  // Brings a stored number outside the enum back into range, since the panel uses the state as an
  // index.
  for (auto& [id, envelope] : data.Dic) envelope.State = std::clamp(envelope.State, Lock, GotReward);
}

/// AddHb announces its own balance on the counter that shows the account's red coins, which must stay.
void PayBesideRedCoins(float yuan) {
  GameDate& economy = GameDate::Instance();
  const float redCoins = economy.HbCoin.Get();
  economy.AddHb(yuan);
  economy.HbCoin.Set(redCoins);
}

}  // namespace

RenqihongbaoMgr::RenqihongbaoMgr() {
  // Loaded before subscribing, because the listener works on the envelopes.
  LoadData();
  GameDate::Instance().GamePopupopular.Subscribe(*this, [this](double popularity) {
    CheckLocalData(static_cast<int>(popularity));
    SaveData();
  });
}

void RenqihongbaoMgr::LoadData() {
  const std::optional<Data> stored = Saves().Load<Data>(kSaveKey, Mend);
  GetData = stored.value_or(Data{});
  if (!stored) InitData();
}

void RenqihongbaoMgr::SaveData() const { Saves().Save(kSaveKey, GetData); }

void RenqihongbaoMgr::InitData() {
  // New entries start as Lock, and UnlockNext then opens the first.
  for (const Config_popRed& row : Tables().GetList<Config_popRed>()) GetData.Dic[row.ID].ID = row.ID;
  UnlockNext(1);
}

void RenqihongbaoMgr::UnlockNext(int n) {
  GetData.RunningIndex = n;
  // Past the last envelope nothing is found, and the chain simply ends.
  if (Info* next = GetData.Dic.Find(n)) next->State = State::NoComplete;
  // The popularity may already suffice: at 500, a next envelope with a target of 300 arrives at
  // once.
  CheckLocalData(static_cast<int>(GameDate::Instance().GamePopupopular.Get()));
  SaveData();
}

void RenqihongbaoMgr::CheckLocalData(int pops) {
  for (auto& [id, envelope] : GetData.Dic) {
    const auto* row = Tables().Get<Config_popRed>(id);
    if (!row || envelope.State != State::NoComplete) continue;
    if (ReachesGoal(pops, row->targetvalue)) envelope.State = State::Arrive;
    UmengDisMgr::Instance().CountOnPeoples("rqhb_task_arrive", id);
  }
}

bool RenqihongbaoMgr::Claim(int id) {
  Info* envelope = GetData.Dic.Find(id);
  const auto* row = Tables().Get<Config_popRed>(id);
  if (!envelope || !row || envelope->State != State::Arrive) return false;
  envelope->State = State::GotReward;
  // UnlockNext also saves, so the claimed state is stored before the money is paid and a repeated
  // claim is turned down.
  UnlockNext(GetData.RunningIndex + 1);
  PayBesideRedCoins(row->rewards);
  UmengDisMgr::Instance().CountOnPeoples("rqhb_task_get", id);
  return true;
}

}  // namespace simmer
