/*
 * Joins the tier sheet, the stored uses and the player's progress. The constructor registers each
 * sheet row with MywalletDataMgr and lists its amount in keys. The amount is then the handle by
 * which callers ask for uses or for a row.
 */
#include "rewards/wallet/MywallMgr.h"

#include "config/GameTableExtension.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"

namespace simmer {

MywallMgr::MywallMgr() {
  for (const Config_Big& row : Tables().GetList<Config_Big>()) {
    // Tiers already stored are left alone by this call, so spent uses survive a restart.
    MywalletDataMgr::Instance().AddInfo(row.ID, row.value, row.Max, row.basekey, row.IsReset == 1,
                                        row.IsNewer == 1);
    keys.push_back(row.value);
  }
}

float MywallMgr::TargetTier() const {
  const auto target = std::ranges::find_if(keys, [this](float amount) { return HasUses(amount); });
  return target == keys.end() ? 0 : *target;
}

bool MywallMgr::HasUses(float amount) const {
  const auto tier = MywalletDataMgr::Instance().GetInfo(amount);
  return tier && tier->Remains > 0;
}

const Config_Big* MywallMgr::RowOf(float amount) const {
  const auto tier = MywalletDataMgr::Instance().GetInfo(amount);
  return tier ? Tables().Get<Config_Big>(tier->ID) : nullptr;
}

int MywallMgr::LevelsToPass(const Config_Big& tier) {
  // The level being played counts as not passed: a tier that needs 5 leaves 5 - 3 + 1 = 3 on level
  // 3, and 0 from level 6 on.
  return std::max(tier.passlevel - MainGameMgr::Instance().GetPlayingLevel() + 1, 0);
}

int MywallMgr::LevelsToGain(const Config_Big& tier) {
  return std::max(tier.arriveLv - LevelInfoMgr::Instance().PlayerLv.Get(), 0);
}

}  // namespace simmer
