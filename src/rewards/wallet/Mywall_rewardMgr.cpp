/*
 * Keeps the wallet's balance and draws envelope amounts. GetReward just returns an amount;
 * AddReward and SubReward change the balance through SetBalance, which updates the data and then
 * tells the observers. The subscription made in the constructor writes the data to storage.
 */
#include "rewards/wallet/Mywall_rewardMgr.h"

#include "engine/AppServices.h"
#include "rewards/Bands.h"
#include "rewards/wallet/pebblor_mywall.h"

namespace simmer {

namespace {

constexpr float kFirstEnvelope = 66;

}  // namespace

Mywall_rewardMgr::Mywall_rewardMgr()
    : GetData(Saves().LoadOr<Data>(Localkey)), MywallValue(GetData.MywallValue) {
  MywallValue.Subscribe(*this, [this](float) { Saves().Save(Localkey, GetData); });
}

float Mywall_rewardMgr::GetReward(float nowValue) {
  // The first draw gives 66 whatever the balance; later ones look for the band that fits it, and
  // without a band give 0.
  if (++GetData.GetIndex == 1) return kFirstEnvelope;
  const auto* band = BandOf(nowValue, &pebblor_mywall::CashMin, &pebblor_mywall::CashMax);
  return band ? Chance().Range(band->RewardMin, band->RewardMax) : 0;
}

void Mywall_rewardMgr::AddReward(float value) { SetBalance(GetData.MywallValue + value); }

void Mywall_rewardMgr::SubReward(float value) { SetBalance(std::max(GetData.MywallValue - value, 0.f)); }

void Mywall_rewardMgr::SetBalance(float balance) {
  // GetData goes first, because the subscriber that reacts to Set saves GetData, not the value it
  // is handed.
  GetData.MywallValue = balance;
  MywallValue.Set(balance);
}

}  // namespace simmer
