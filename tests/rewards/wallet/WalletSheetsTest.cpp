#include "config/GameTableExtension.h"
#include "rewards/wallet/Config_Big.h"
#include "rewards/wallet/pebblor_mywall.h"
#include "support/ServicesTest.h"

namespace simmer {

namespace {

using WalletSheetsTest = ServicesTest;

// A balance in no band would draw envelopes of nothing, and the first envelope alone brings 66.
TEST_F(WalletSheetsTest, TheShippedBandsCoverEveryBalanceFromNothingToPastTheFirstEnvelope) {
  const std::vector<pebblor_mywall>& bands = Tables().GetList<pebblor_mywall>();
  ASSERT_FALSE(bands.empty());
  EXPECT_EQ(bands.front().CashMin, 0);
  EXPECT_GT(bands.back().CashMax, 66);
  float reached = 0;
  for (const pebblor_mywall& band : bands) {
    EXPECT_EQ(band.CashMin, reached) << band.ID;
    EXPECT_LT(band.CashMin, band.CashMax) << band.ID;
    EXPECT_GT(band.RewardMin, 0) << band.ID;
    EXPECT_LE(band.RewardMin, band.RewardMax) << band.ID;
    reached = band.CashMax;
  }
}

// The wallet offers the first tier with uses left, so the tiers must rise; a small one is earned by play.
TEST_F(WalletSheetsTest, TheShippedTiersRiseAndHoldThirtyFenAndTheSmallOnesWaitForWonLevels) {
  const std::vector<Config_Big>& tiers = Tables().GetList<Config_Big>();
  ASSERT_FALSE(tiers.empty());
  EXPECT_NE(std::ranges::find(tiers, 0.3f, &Config_Big::value), tiers.end());
  for (std::size_t i = 1; i < tiers.size(); ++i) EXPECT_LT(tiers[i - 1].value, tiers[i].value) << i;
  for (const Config_Big& tier : tiers) {
    if (tier.value < 1) EXPECT_GE(tier.passlevel, 1) << tier.value;
  }
}

}  // namespace

}  // namespace simmer
