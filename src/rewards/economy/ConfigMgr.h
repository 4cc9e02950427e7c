#pragma once

#include "config/GameTableExtension.h"
#include "foundation/Singlton.h"
#include "rewards/economy/EconomyRows.h"
#include "rewards/piggy_bank/PiggyBankRows.h"

namespace simmer {

/// Serves the reward tables, and keeps the level at which the player's advertisements are valued. That level
/// sets how fast vouchers and the piggy bank fill, and how much may be withdrawn in a day. Nothing is saved.
class ConfigMgr : public Singlton<ConfigMgr> {
 public:
  /// From this many videos on, the level follows the lifetime value instead of the eCPM.
  static constexpr int valueVideo = 20;
  /// The level moves on every so many videos.
  static constexpr int updateUserValueInv = 10;

  void Init() { pigConfigs = GetCongigLsit<PiggyBankSection>(); }

  template <class Row>
  const std::vector<Row>& GetCongigLsit() const {
    return mConfigData.GetList<Row>();
  }

  /// The current level's entry of a per-level column; 0 when the column is too short.
  template <class T>
  T AtValueLevel(const std::vector<T>& column) const {
    return _valueLevel >= 0 && _valueLevel < std::ssize(column) ? column[_valueLevel] : T{};
  }

  /// Whether withdrawing that many yuan would reach today's cap. A level without a row may withdraw nothing.
  bool IsRestrictWD(float rmb) const;
  /// The id of the highest level row that the value reaches; the current level's when it reaches none.
  int GetDynamicValue(int videoCount, float v) const;

  /// Fetches the host's figures after a video, and on every tenth moves the level.
  void UpdateUserValue();
  /// Moves the level at once, without keeping the figures.
  void UpdateUserValue1();
  /// Sets the level from a number as text; "-1" lets the figures move it again.
  void SetDynamicConfig(std::string_view valueLevel);

  TableManager& mConfigData = Tables();
  std::vector<PiggyBankSection> pigConfigs;

  // The host's last figures: in all, and for today.
  float ecpm = 0;
  float ltv = 0;
  int videos = 0;
  float dayEcpm = 0;
  float DayLtv = 0;
  int dayVideos = 0;

  int AllVideo = 0;
  int _valueLevel = 2;
  bool isAdjustData = true;

 private:
  int LevelFor(float playerEcpm, float playerLtv, int videoCount) const;
};

}  // namespace simmer
