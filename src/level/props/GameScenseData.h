#pragma once

#include "engine/core/Fields.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "level/props/PropType.h"

namespace simmer {

/// The counts as they stood when the level began.
struct GameScene_Sender : Singlton<GameScene_Sender> {
  Observable<int> Booster_Reset_Remains, Booster_Clean_Remains, Booster_Props_Remains;
};

/// How many of each prop the player owns.
class GameScenseData : public Singlton<GameScenseData> {
 public:
  struct Data {
    int Booster_Clean_Remains = 0;
    int Booster_Props_Remains = 0;
    int Booster_Reset_Remains = 0;
    SIMMER_FIELDS(Booster_Clean_Remains, Booster_Props_Remains, Booster_Reset_Remains)
  };

  static constexpr const char* GameScenseLocalkey = "GameScenseData_localkey";
  static constexpr int kPropsPerVideo = 3;

  GameScenseData();

  int Count(PropType type) const { return std::max(GetData.*Field(type), 0); }
  void Add(PropType type, int amount);
  void SaveData() const;
  /// Writes the counts into GameScene_Sender.
  void Publish() const;

  Data GetData;

 private:
  static int Data::* Field(PropType type);
};

}  // namespace simmer
