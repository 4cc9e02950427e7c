/*
 * Turns stored experience into a level by searching the table's bands. The level itself isn't
 * saved; Announce derives it anew after Init and after each gain.
 */
#include "restaurant/player/LevelInfoMgr.h"

#include <algorithm>

#include "config/GameTableExtension.h"
#include "engine/AppServices.h"

namespace simmer {

void LevelInfoMgr::Init() {
  LoadData();
  Announce();
}

void LevelInfoMgr::LoadData() {
  GetData = Saves().LoadOr<Data>(Localkey);
  if (!Saves().Has(Localkey)) Savedata();
}

void LevelInfoMgr::Savedata() const { Saves().Save(Localkey, GetData); }

const pebblor_lvInfo& LevelInfoMgr::GetConfigInfoOnEx(int ex) const {
  const auto& first = Tables().At<pebblor_lvInfo>(1);
  const auto& levels = Tables().GetList<pebblor_lvInfo>();
  for (const pebblor_lvInfo& level : levels) {
    // The upper end belongs to the next level, so no value fits two adjoining bands.
    if (level.MinExp <= ex && ex < level.MaxExp) return level;
  }
  return ex >= levels.back().MaxExp ? levels.back() : first;
}

float LevelInfoMgr::GetLvSchdule(int ex) const {
  const pebblor_lvInfo& level = GetConfigInfoOnEx(ex);
  // With a band from 100 to 300, 150 gives 0.25. Experience past the last band would exceed 1,
  // hence the clamp.
  const float share = static_cast<float>(ex - level.MinExp) / static_cast<float>(level.MaxExp - level.MinExp);
  return std::clamp(share, 0.0f, 1.0f);
}

void LevelInfoMgr::AddEx(int value) {
  GetData.PlayerEx += value;
  Announce();
  Savedata();
}

void LevelInfoMgr::Announce() {
  // Set before PlayerEX, so whoever reacts to the experience finds the matching level.
  PlayerLv.Set(GetConfigInfoOnEx(GetData.PlayerEx).ID);
  PlayerEX.Set(GetData.PlayerEx);
}

}  // namespace simmer
