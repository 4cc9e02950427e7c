#pragma once

#include "rewards/lucky_draw/LuckyWheel.h"
#include "rewards/lucky_draw/TimedChanceCard.h"
#include "ui/panels/UIBase.h"

namespace simmer {

enum class WithdrawType { Vouchers, RedIcon, Lucky };

/// The withdrawal screen: the balances, a choice among the tiers and the timed chance, and the wheel.
class WithdrawUI : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Refresh() override { UpdateUI(); }

  /// Brings everything up to date, and chooses the most useful amount.
  void UpdateUI();
  void OnWD();
  void OnQuestion();
  void OnRecord();
  void OnClose() { Hide(); }

  // The chosen amount.
  WithdrawType currType = WithdrawType::Vouchers;
  float currGold = 0;
  std::string currKey;

  Ref<Text> txtRedVolume, txtVolume, txtRedCash, txtPro, txtHave;
  Ref<Button> btnClose, btnQuestion, btnRecord, btnWD, YSZCBtn, YHXYBtn;
  Ref<Image> imgPro;
  std::vector<Ref<Toggle>> tglVouchers, tglRedIcon;
  Ref<ScrollView> scrollView;
  Ref<LuckyWheel> wheel;
  Ref<TimedChanceCard> chance;
  SIMMER_BIND(UIBase, txtRedVolume, txtVolume, txtRedCash, txtPro, txtHave, btnClose, btnQuestion, btnRecord,
              btnWD, YSZCBtn, YHXYBtn, imgPro, tglVouchers, tglRedIcon, scrollView, wheel, chance)

 private:
  void Start() override;
  void ConnectLuckyDraw();
  void SkipUrlBtn();
  void SetGold();
  void SetUpTiers(std::vector<WithdrawConfig>& tiers, const std::vector<Ref<Toggle>>& toggles,
                  WithdrawType kind);
  std::function<void(bool)> GetToggleAction(const WithdrawConfig& config, WithdrawType kind);
  void OnLuckyTgl(bool on);
  /// Once the first tier has been chosen or left, it needs no pointing at.
  void OnTgl03();

  void ShowRedCoins(int coins);
  void ShowVouchers();
  void UpdateRedTgl();
  void UpdateVoucherToggles();
  void PointAtChance();
  void CountUpRedCoins(int gain);
  void RedIconWithdrawn(bool booked);
  void SetWithdrawing(bool withdrawing);
  void UpdateButtons();

  std::vector<WithdrawConfig> configVouchers, configRedIcon;
  /// Set once the panel has started.
  bool isFirstOpen = false;
  bool withdrawing_ = false;
  Job countUp_;
};

}  // namespace simmer
