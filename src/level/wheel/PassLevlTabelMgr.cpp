/*
 * Keeps the wins in the preferences, so that they outlast a restart, and words them for display.
 */
#include "level/wheel/PassLevlTabelMgr.h"

#include "engine/AppServices.h"
#include "engine/data/Preferences.h"

namespace simmer {

namespace {

constexpr std::string_view kWinsKey = "PassLevlTabelMgr";

}  // namespace

int PassLevlTabelMgr::PassLevel() const { return Prefs().GetInt(kWinsKey); }

// Capped at 3, so further wins are not saved up. With 2 stored, GetDir asks for 1 more.
void PassLevlTabelMgr::SetPassLevel(int wins) { Prefs().SetInt(kWinsKey, std::min(wins, PassLevelMax)); }

std::string PassLevlTabelMgr::GetDir() const {
  return IsGoLottery() ? "可抽奖" : fmt::format("再完成{}关可抽奖", PassLevelMax - PassLevel());
}

std::string PassLevlTabelMgr::GetSliderText() const {
  return fmt::format("{}/{}", PassLevel(), PassLevelMax);
}

}  // namespace simmer
