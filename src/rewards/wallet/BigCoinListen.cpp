/*
 * Shows the balance and what still separates the player from the first tier with uses left. The
 * balance text follows MywallValue, while the hint is rebuilt on a timer. The line from
 * WhatIsMissing is placed before the amount to withdraw.
 */
#include "rewards/wallet/BigCoinListen.h"

#include "engine/data/Numbers.h"
#include "rewards/wallet/MyWallet.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

namespace {

constexpr float kHintSeconds = 0.2f;

std::string Red(const auto& value) { return fmt::format("<color=#ff5c5c>{}</color>", value); }

/// The hint's first line; empty when the tier can be withdrawn.
std::string WhatIsMissing(const Config_Big& tier, float amount) {
  // One obstacle is named at a time, in the order money, levels to pass, player level. With 0.1
  // yuan toward a 0.3 tier, the line asks for 0.20 more.
  const float balance = Mywall_rewardMgr::Instance().MywallValue.Get();
  if (balance < amount) return fmt::format("再赚{}元\n", Red(Fixed(amount - balance, 2)));
  if (const int levels = MywallMgr::LevelsToPass(tier)) return fmt::format("再过{}关\n", Red(levels));
  if (const int levels = MywallMgr::LevelsToGain(tier)) return fmt::format("再升{}级\n", Red(levels));
  return "";
}

}  // namespace

SIMMER_COMPONENT(BigCoinListen);

void BigCoinListen::Start() {
  AddOverrideListen(*ClickBtn, [] { UIManager::Instance().ShowPopUp<MyWallet>(); });
  RefreshHint();
  // The hint also depends on uses, passed levels and player level, which are not subscribed to
  // here, so it is polled.
  Every(kHintSeconds, [this] { RefreshHint(); });

  const Observable<float>& balance = Mywall_rewardMgr::Instance().MywallValue;
  balance.Subscribe(*this, [this](float yuan) { Rmbvalue->SetText("{}元", Fixed(yuan, 2)); });
  balance.OnChange(*this, [this](float) { jingle->Play("Jingle"); });
}

void BigCoinListen::RefreshHint() {
  const float target = MywallMgr::Instance().TargetTier();
  const Config_Big* tier = MywallMgr::Instance().RowOf(target);
  // TargetTier gives 0 when no uses are left; without a row for it the hint stays as it was.
  if (!tier) return;
  RemainTrans->SetActive(true);
  RemainInfo->SetText("{}可提现{}元", WhatIsMissing(*tier, target), Red(Shortest(target)));
}

}  // namespace simmer
