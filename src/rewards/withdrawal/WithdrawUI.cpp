#include "rewards/withdrawal/WithdrawUI.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/withdrawal/ExplainUI.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "rewards/withdrawal/WithdrawTiers.h"
#include "screens/settings/LegalLinks.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kCountUpSeconds = 2.5f;

struct Rule {
  const char* heading;
  const char* lines;
};

constexpr Rule kRules[] = {
    {"红包券提现说明：",
     "1.红包券来自于视频广告，任何广告都可以增长红包券进度哦。\r\n"
     "2.红包券可直接用于提现，或者参与抽奖（有概率抽到100元）\r\n"
     "3.0.3元、0.4元提现需花费一张提现券，0.5元提现需花费两张提现券。\r\n"
     "4.0.3元、0.4元每日只可提现一次，0.5元每日最多提现3次，次日0点刷新提现次数。"},
    {"现金提现：",
     "1. 满足提现需求红包券后，完成任务即可提现!\r\n"
     "2. 限时提现的机会，须从下方抽奖中获得，需在10分钟达到金额才能提现。\r\n"
     "3. 若未能在10分钟内提现，会给予大量红包币做为安慰奖励。"},
    {"转盘抽奖：",
     "1.转盘需花费提现券才能进行抽奖。\r\n"
     "2.游戏达到指定的关卡数后，即可解锁更好的奖池，奖励更多，金额更大！\r\n"
     "3.若在限时提现内继续进行转盘抽奖，可选择覆盖当前的限时提现机会！"},
    {"提现失败原因：",
     "1.游戏未绑定微信\r\n"
     "2.微信未绑定银行卡\r\n"
     "3.今日提现次数达到5次\r\n"
     "4.今日提现人数过多，累计金额达到100万元。\r\n"
     "5.玩家所在的地区，网络波动导致异常。"},
};

const RedData& Balances() { return RedWithdrawData::Instance().redData; }

/// Chooses the toggle, and tells its listeners even if it was chosen already.
void Select(Toggle& toggle) {
  toggle.SetOn(false);
  toggle.SetOn(true);
}

void ShowUsed(Toggle& toggle, bool used) {
  toggle.SetInteractable(!used);
  toggle.GetNode().At("Image").SetActive(!used);
  toggle.GetNode().At("Used").SetActive(used);
  if (used) toggle.SetOn(false);
}

}  // namespace

SIMMER_COMPONENT(WithdrawUI);

void WithdrawUI::Start() {
  AddOverrideListen(*btnClose, [this] { OnClose(); });
  AddOverrideListen(*btnQuestion, [this] { OnQuestion(); });
  AddOverrideListen(*btnRecord, [this] { OnRecord(); });
  AddOverrideListen(*btnWD, [this] { OnWD(); });
  tglVouchers.front()->AddListener([this](bool) { OnTgl03(); });
  ConnectLuckyDraw();
  SkipUrlBtn();
  isFirstOpen = true;
  SetGold();
  UpdateUI();
}

void WithdrawUI::ConnectLuckyDraw() {
  wheel->spinning.OnChange(*this, [this](bool) { UpdateButtons(); });
  wheel->onPrizeTaken.Subscribe(*this, [this] { PointAtChance(); });
  wheel->onPrizeDeclined.Subscribe(*this, [this] { UpdateUI(); });
  chance->toggleLucky->AddListener([this](bool on) { OnLuckyTgl(on); });
  chance->onRanOut.Subscribe(*this, [this] { UpdateRedTgl(); });
  chance->onConsoled.Subscribe(*this, [this](int coins) { CountUpRedCoins(coins); });
}

void WithdrawUI::SkipUrlBtn() { BindLegalLinks(*YHXYBtn, *YSZCBtn, {.skipsAwaken = false}); }

void WithdrawUI::Show() {
  UIBase::Show();
  scrollView->ScrollTo(0);
  UmengDisMgr::Instance().CountOnNumber("withdraw_show");
}

void WithdrawUI::Hide() {
  chance->Stop();
  UIBase::Hide();
}

void WithdrawUI::SetGold() {
  configVouchers = WithdrawTiers::OfType(WithdrawConfig::kVoucherTier);
  configRedIcon = WithdrawTiers::OfType(WithdrawConfig::kRedCoinTier);
  SetUpTiers(configVouchers, tglVouchers, WithdrawType::Vouchers);
  SetUpTiers(configRedIcon, tglRedIcon, WithdrawType::RedIcon);
}

void WithdrawUI::SetUpTiers(std::vector<WithdrawConfig>& tiers, const std::vector<Ref<Toggle>>& toggles,
                            WithdrawType kind) {
  tiers.resize(std::min(tiers.size(), toggles.size()));
  for (std::size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetActive(i < tiers.size());
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    Node& card = toggles[i]->GetNode();
    card.Get<Text>("Label").SetText("{}<size=22>元</size>", Shortest(tiers[i].gold));
    if (kind == WithdrawType::Vouchers) card.Get<Text>("Cost").SetText("×{}", tiers[i].cost);
    toggles[i]->AddListener(GetToggleAction(tiers[i], kind));
  }
}

std::function<void(bool)> WithdrawUI::GetToggleAction(const WithdrawConfig& config, WithdrawType kind) {
  return [this, config, kind](bool on) {
    if (!on) return;
    currType = kind;
    currGold = config.gold;
    currKey = config.key;
  };
}

void WithdrawUI::OnLuckyTgl(bool on) {
  chance->imgFinger->SetActive(false);
  if (!on) return;
  currType = WithdrawType::Lucky;
  currGold = Balances().currLuckyRmb;
  currKey = Balances().currLuckyKey.value_or("");
  Log("currType:Lucky\ncurrGold:{}\ncurrKey:{}", Shortest(currGold), currKey);
}

void WithdrawUI::OnTgl03() { tglVouchers.front()->GetNode().At("finger").SetActive(false); }

void WithdrawUI::UpdateUI() {
  if (!isFirstOpen) return;
  countUp_.Stop();
  ShowRedCoins(Balances().redIcon);
  ShowVouchers();
  wheel->Refresh();
  // Each of these may choose an amount, and the last one wins.
  UpdateRedTgl();
  UpdateVoucherToggles();
  chance->Refresh();
  // A chance whose withdrawal is still out has not been missed.
  if (!withdrawing_ && IsShowing()) chance->ConsoleIfMissed();
}

void WithdrawUI::ShowRedCoins(int coins) {
  txtRedVolume->SetText("{} <size=22>红包币</size>", coins);
  txtRedCash->SetText("≈ {}元", Fixed(YuanOf(coins), 2));
}

void WithdrawUI::ShowVouchers() {
  txtVolume->SetText("当前拥有<color=#fffd6f>{}</color>张", Balances().voucher);
  txtHave->SetText("拥有<color=#ffe049>{}</color>张提现卷", Balances().voucher);
  txtPro->SetText("{}%", Fixed(Balances().voucherPro * 100, 2));
  imgPro->fillAmount = Balances().voucherPro;
}

void WithdrawUI::UpdateRedTgl() {
  currType = WithdrawType::RedIcon;
  for (int i = std::ssize(configRedIcon) - 1; i >= 0; --i) {
    const bool used = WithdrawTiers::IsUsed(configRedIcon[i]);
    ShowUsed(*tglRedIcon[i], used);
    if (!used) Select(*tglRedIcon[i]);
  }
}

void WithdrawUI::UpdateVoucherToggles() {
  const bool has_vouchers = Balances().voucher > 0;
  for (int i = std::ssize(configVouchers) - 1; i >= 0; --i) {
    const bool used = WithdrawTiers::IsUsed(configVouchers[i]);
    ShowUsed(*tglVouchers[i], used);
    if (!used && has_vouchers) Select(*tglVouchers[i]);
  }
  tglVouchers.front()->GetNode().At("finger").SetActive(tglVouchers.front()->IsOn() && has_vouchers);
}

void WithdrawUI::PointAtChance() {
  UpdateUI();
  chance->imgFinger->SetActive(true);
  tween::Value(*this, scrollView->Offset(), 0, kScrollSeconds,
               [this](float offset) { scrollView->ScrollTo(offset); });
}

void WithdrawUI::CountUpRedCoins(int gain) {
  countUp_ = tween::Value(*this, static_cast<float>(gain), 0, kCountUpSeconds, [this](float missing) {
    ShowRedCoins(Balances().redIcon - static_cast<int>(missing));
  });
}

void WithdrawUI::OnWD() {
  const auto done = [self = Ref(this)](bool booked) {
    if (!self) return;
    self->SetWithdrawing(false);
    if (booked) self->UpdateUI();
  };
  SetWithdrawing(true);
  switch (currType) {
    case WithdrawType::Vouchers: return WithdrawTiers::VoucherWithdraw(currGold, done);
    case WithdrawType::RedIcon: return RedIconWithdrawn(WithdrawTiers::RedIconWithdraw(currGold));
    case WithdrawType::Lucky:
      return LuckyDraw::LuckyWithdraw(currGold, currKey, wheel->currLuckyConfig, done);
  }
}

// A booked red-coin tier moves the choice on to the next red-coin tier and leaves the vouchers alone.
void WithdrawUI::RedIconWithdrawn(bool booked) {
  SetWithdrawing(false);
  if (!booked) return;
  ShowRedCoins(Balances().redIcon);
  UpdateRedTgl();
}

void WithdrawUI::SetWithdrawing(bool withdrawing) {
  withdrawing_ = withdrawing;
  UpdateButtons();
}

/// A draw and a withdrawal each take their vouchers only at their end, so neither may start during the other.
void WithdrawUI::UpdateButtons() {
  const bool spinning = wheel->spinning.Get();
  btnWD->SetInteractable(!spinning && !withdrawing_);
  wheel->btnLucky->SetInteractable(!spinning && !withdrawing_);
  btnClose->SetInteractable(!spinning);
}

void WithdrawUI::OnQuestion() {
  std::vector<std::string> texts;
  for (const auto& [heading, lines] : kRules) {
    texts.push_back(
        fmt::format("<size=25><color=#FAC026>{}</color></size>\r\n<size=18><color=#C5B8FF>{}</color></size>",
                    heading, lines));
  }
  UIManager::Instance().ShowPopUp<ExplainUI>().EnterPanelUpdate(texts);
}

void WithdrawUI::OnRecord() {
  UIManager::Instance().ShowPopUp<WithdrawRecordUI>().OnOpen(Balances().records);
  UmengDisMgr::Instance().CountOnNumber("txjl_show");
}

}  // namespace simmer
