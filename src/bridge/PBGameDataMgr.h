#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Two saved facts about the installation.
class PBGameDataMgr : public Singlton<PBGameDataMgr> {
 public:
  struct Data {
    /// Set by the first splash request, which shows nothing.
    bool IsFristShowSplash = false;
    std::optional<std::string> AnonymousID;
    SIMMER_FIELDS(IsFristShowSplash, AnonymousID)
  };

  PBGameDataMgr();

  /// Call SaveData after changing it.
  Data& GetData() { return data_; }
  void SaveData() const;

 private:
  Data data_;
};

/// Four player values; not saved.
struct GameInfo {
  float Coin = 100;
  int Level = 1;
  bool Music = true;
  bool Audio = false;
};

}  // namespace simmer
