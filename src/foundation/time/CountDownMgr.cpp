/*
 * Restores the countdowns from one save key on construction, then writes them back on a repeating
 * timer and on quit.
 */
#include "foundation/time/CountDownMgr.h"

#include "engine/AppServices.h"

namespace simmer {

constexpr std::string_view kSaveKey = "GAME_TOOL_COUNTTIME";
constexpr float kSaveInterval = 1;

CountDownMgr::CountDownMgr() {
  // Loading comes before the saves are set up, so that no save can replace the stored countdowns
  // with an empty map.
  LoadData();
  Every(kSaveInterval, [this] { SaveData(); });
  App::Current().OnQuit.Subscribe(*this, [this] { SaveData(); });
}

void CountDownMgr::LoadData() {
  mCountDown.mDic_Type_Seconds = Saves().LoadOr<OrderedMap<CountDownType, CountDownAttribute>>(kSaveKey);
}

void CountDownMgr::SaveData() const { Saves().Save(kSaveKey, mCountDown.mDic_Type_Seconds); }

}  // namespace simmer
