#include "rewards/withdrawal/WithdrawTiers.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/withdrawal/WDSiginUI.h"
#include "rewards/withdrawal/WithdrawFeedback.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

RedWithdrawData& Account() { return RedWithdrawData::Instance(); }

/// A tier, and the one of its type that must come before it.
struct Rung {
  std::optional<WithdrawConfig> tier, below;
};

Rung FindRung(int withdrawType, float yuan) {
  std::optional<WithdrawConfig> below;
  for (const auto& tier : WithdrawTiers::OfType(withdrawType)) {
    if (tier.gold == yuan) return {tier, below};
    below = tier;
  }
  return {};
}

std::optional<std::string> WhyVouchersAreRefused(const Rung& rung) {
  if (Account().redData.voucher < rung.tier->cost)
    return "提现券不足，无法提现！\n开红包即可获得获得提现券进度！";
  if (rung.below && !WithdrawTiers::IsUsed(*rung.below))
    return fmt::format("请先提现{}元。", Shortest(rung.below->gold));
  return std::nullopt;
}

void SettleVouchers(const WithdrawConfig& tier, bool booked) {
  auto& analytics = UmengDisMgr::Instance();
  const std::string withdrawals = Shortest(Account().redData.withdrawTimes);
  if (booked) {
    Account().redData.voucher -= tier.cost;
    Account().SaveData();
    analytics.CountOnPeoples("withdraw_cj", withdrawals);
  }
  analytics.CountOnPeoples("withdraw_tx_get",
                           fmt::format("TotalNumbers:{},withdrawValue:{}", withdrawals, Shortest(tier.gold)));
}

WDSiginUI& ShowSignIn(float yuan) {
  auto& dialog = UIManager::Instance().ShowPopUp<WDSiginUI>();
  dialog.OnShow(yuan, [shown = Ref(dialog)] {
    Account().OnVideoSigin();
    if (shown) shown->UpdateUi();
  });
  return dialog;
}

}  // namespace

std::vector<WithdrawConfig> WithdrawTiers::OfType(int withdrawType) {
  auto tiers = ConfigMgr::Instance().GetCongigLsit<WithdrawConfig>();
  std::erase_if(tiers, [=](const WithdrawConfig& tier) { return tier.withdrawType != withdrawType; });
  return tiers;
}

bool WithdrawTiers::IsUsed(const WithdrawConfig& tier) {
  if (tier.withdrawType == WithdrawConfig::kVoucherTier) {
    return std::ranges::count(Account().redDayData.todayWDs, tier.gold) > 0;
  }
  return std::ranges::count(Account().redData.records, Shortest(tier.cost), &RecordsData::key) > 0;
}

bool WithdrawTiers::CheckRedCoins(float yuan) {
  if (CoinsOf(yuan) <= Account().redData.redIcon) return true;
  WithdrawFeedback::ShowText("红包币不足，无法提现！\n开红包即可获得获得红包币！");
  return false;
}

void WithdrawTiers::VoucherWithdraw(float yuan, std::function<void(bool)> done) {
  const Rung rung = FindRung(WithdrawConfig::kVoucherTier, yuan);
  if (!rung.tier || IsUsed(*rung.tier)) return done(false);
  if (const auto refusal = WhyVouchersAreRefused(rung)) {
    WithdrawFeedback::ShowText(*refusal);
    return done(false);
  }
  const auto record = std::bind_front(&RedWithdrawData::OnVoucherWD, &Account());
  const auto answered = [tier = *rung.tier, done](bool booked) {
    SettleVouchers(tier, booked);
    done(booked);
  };
  if (!WithdrawFeedback::Instance().Withdraw(yuan, rung.tier->key, record, answered)) done(false);
}

bool WithdrawTiers::RedIconWithdraw(float yuan) {
  const Rung rung = FindRung(WithdrawConfig::kRedCoinTier, yuan);
  if (!rung.tier || IsUsed(*rung.tier) || !CheckRedCoins(yuan)) return false;
  if (rung.below) {
    WithdrawFeedback::ShowText(fmt::format("清先提现{}元", rung.below->cost));
    return false;
  }
  WDSiginUI& dialog = ShowSignIn(yuan);
  if (Account().redData.withdrawSiginTimes < RedWithdrawData::needSiginDay) return false;
  Account().OnRedIconWD(Shortest(yuan), yuan, RecordsData::kPaid);
  dialog.ShowGet();
  return true;
}

}  // namespace simmer
