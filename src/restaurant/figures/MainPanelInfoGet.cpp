/*
 * Answers the queries that take more than reading one field: formatted money, the popularity
 * bound, and states held by the desks and the inflow systems.
 */
#include "restaurant/figures/MainPanelInfoGet.h"

#include "engine/data/Numbers.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "restaurant/seats/DeskData.h"

namespace simmer {

std::string MainPanelInfoGet::Coin_Str(int decimals) const { return GameUnit::Unit(Coin(), decimals); }

int MainPanelInfoGet::NowPoplarity(int& maxPopularity) const {
  // The fraction is dropped before the doubling, so 12.7 gives 12 with a maximum of 24.
  const int popularity = static_cast<int>(Record().popularity);
  maxPopularity = 2 * popularity;
  return popularity;
}

// Goes through the text so that the number agrees with RmbInfo at the same `decimals`; text that
// does not parse gives 0.
float MainPanelInfoGet::Rmb(int decimals) const { return ParseFloat(RmbInfo(decimals)).value_or(0); }

std::string MainPanelInfoGet::RmbInfo(int decimals) const { return Fixed(Record().Rmb, decimals); }

const AttractInfo& MainPanelInfoGet::GetAttriatInfo() const {
  return AttractSystem::Instance().GetAttractInfo;
}

bool MainPanelInfoGet::ClientIsCanEnter() const {
  // Without a desk nobody may enter, even while the door's flag is set.
  return DeskData::mData().deskNum > 0 && Record().ClientIsCanEnter;
}

bool MainPanelInfoGet::IsAttractClient() const { return AttractSystem::Instance().IsAttracting(); }

bool MainPanelInfoGet::IsAdminClient() const { return SpecialEventSystem::Instance().IsBookedOut(); }

}  // namespace simmer
