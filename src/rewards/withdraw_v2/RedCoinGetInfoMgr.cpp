/*
 * Loads the saved eCPM record when the manager is created and writes it straight back, defaults
 * included.
 */
#include "rewards/withdraw_v2/RedCoinGetInfoMgr.h"

#include "engine/AppServices.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

RedCoinGetInfoMgr::RedCoinGetInfoMgr() {
  constexpr std::string_view kSaveKey = "EcpmConfig2Mgr";
  GetData = Saves().LoadOr<EcpmConfigLocalData>(kSaveKey);
  Saves().Save(kSaveKey, GetData);
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
