/*
 * Loads the record of taught boosters and saves it straight back, then saves again after each
 * completed guide.
 */
#include "level/guide/PBPropGuideData.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"

namespace simmer {

PBPropGuideData::PBPropGuideData() : GetData(Saves().LoadOr<PBPropData>(Localkey)) { SaveData(); }

void PBPropGuideData::CompletePropGuide(PropGuideType type) {
  GetData.mdic_guideInfo.Set(type, true);
  SaveData();
}

void PBPropGuideData::SaveData() const { Saves().Save(Localkey, GetData); }

}  // namespace simmer
