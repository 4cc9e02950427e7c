/*
 * Loads the prop counts on first use and saves them after every Add. The sender's copies change
 * only when Publish is called, so they lag behind until then.
 */
#include "level/props/GameScenseData.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"

namespace simmer {

GameScenseData::GameScenseData() : GetData(Saves().LoadOr<Data>(GameScenseLocalkey)) { SaveData(); }

// A negative amount spends. The stored count has no floor; Count reads anything below 0 as 0.
void GameScenseData::Add(PropType type, int amount) {
  GetData.*Field(type) += amount;
  SaveData();
}

void GameScenseData::SaveData() const { Saves().Save(GameScenseLocalkey, GetData); }

void GameScenseData::Publish() const {
  GameScene_Sender& sender = GameScene_Sender::Instance();
  sender.Booster_Reset_Remains.Set(GetData.Booster_Reset_Remains);
  sender.Booster_Clean_Remains.Set(GetData.Booster_Clean_Remains);
  sender.Booster_Props_Remains.Set(GetData.Booster_Props_Remains);
}

int GameScenseData::Data::* GameScenseData::Field(PropType type) {
  // In the order of PropType, which is not the order in Data: index 0, the dice, is the Reset
  // count.
  constexpr std::array kFields{&Data::Booster_Reset_Remains, &Data::Booster_Clean_Remains,
                               &Data::Booster_Props_Remains};
  return kFields.at(static_cast<size_t>(type));
}

}  // namespace simmer
