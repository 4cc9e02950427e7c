#include "level/props/GameScenseData.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"

namespace simmer {

GameScenseData::GameScenseData() : GetData(Saves().LoadOr<Data>(GameScenseLocalkey)) { SaveData(); }

void GameScenseData::Add(PropType type, int amount) {
  GetData.*Field(type) += amount;
  SaveData();
}

void GameScenseData::SaveData() const { Saves().Save(GameScenseLocalkey, GetData); }

int GameScenseData::Data::* GameScenseData::Field(PropType type) {
  constexpr std::array kFields{&Data::Booster_Reset_Remains, &Data::Booster_Clean_Remains,
                               &Data::Booster_Props_Remains};
  return kFields.at(static_cast<size_t>(type));
}

}  // namespace simmer
