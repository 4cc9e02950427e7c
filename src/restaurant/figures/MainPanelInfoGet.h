/*
 * Implements the figure queries over the game's record and the inflow systems. It has no state of
 * its own, so a change to the record shows at the next query without any refresh. Some answers are
 * constants and do not follow the record.
 */
#pragma once

#include "restaurant/GameDate.h"
#include "restaurant/figures/IBaseMainPanelnfoGet.h"

namespace simmer {

/// Reads each figure from its source when it is asked for.
class MainPanelInfoGet : public IBaseMainPanelnfoGet {
 public:
  std::string Coin_Str(int decimals) const override;
  double Coin() const override { return Record().Coin; }
  std::optional<std::string> AvatarSprite() const override { return Record().AvatarSprite; }
  int NowPoplarity(int& maxPopularity) const override;
  std::string OutPutSpeed() const override { return "100K/分钟"; }
  float EarnAddition() const override { return 1; }
  float Rmb(int decimals) const override;
  std::string RmbInfo(int decimals) const override;
  bool Tip_task() const override { return true; }
  bool Tip_LimitTimeRed() const override { return true; }
  const AttractInfo& GetAttriatInfo() const override;
  int PlayLevel() const override { return Record().PlayingLevel; }
  bool Tip_mainlineTask() const override { return true; }
  bool ClientIsCanEnter() const override;
  // DoorCount raises this flag once the ordinary customers are gone during a booked-out evening,
  // and lowers it when the evening ends.
  bool AdminClientIsCanEnter() const override { return Record().AdminIsCanEnter; }
  // Ordinary customers only: DoorCount keeps booked and attracted guests in the two counters
  // below.
  int EnterClient() const override { return Record().EnterClient; }
  int AdminClient() const override { return Record().AdminClient; }
  int AttractClient() const override { return Record().AttractClient; }
  bool IsAttractClient() const override;
  bool IsAdminClient() const override;
  int RemainFood() const override { return Record().Energy_Food; }
  float ClientEatSpeed() const override { return 1; }
  std::array<float, 2> ClientFlowTime() const override { return {0.5f, 2}; }

 private:
  // Fetched for each query, so no getter relies on a reference kept from an earlier call.
  static const BaseData& Record() { return GameDate::Instance().Data(); }
};

}  // namespace simmer
