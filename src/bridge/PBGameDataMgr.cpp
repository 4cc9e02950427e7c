/*
 * Loads the saved data, or defaults, on first use and writes it straight back, so an entry exists
 * from then on.
 */
#include "bridge/PBGameDataMgr.h"

#include "engine/AppServices.h"

namespace simmer {

constexpr std::string_view kSaveKey = "PBGameDataMgr_localkey";

PBGameDataMgr::PBGameDataMgr() : data_(Saves().LoadOr<Data>(kSaveKey)) { SaveData(); }

void PBGameDataMgr::SaveData() const { Saves().Save(kSaveKey, data_); }

}  // namespace simmer
