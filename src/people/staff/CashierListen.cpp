/*
 * Turns a tap on the cash desk into a dialog with three ways out: close it, collect the takings,
 * or watch a video for a bonus. ClickThis reads the amounts once and hands them to callbacks that
 * run later. Both ways of collecting end in EmptyDesk, while closing leaves the takings in the
 * desk.
 */
#include "people/staff/CashierListen.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/data/Numbers.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/dialogs/EarnTableGetPanel.h"
#include "screens/fly/CoinFly.h"
#include "screens/fly/RedFly.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kIcons = 5;
constexpr int kVideoFactor = 2;

void HideDialog() { UIManager::Instance().HidePanel<EarnTableGetPanel>(); }

// The dialog's position is passed in because the panel is hidden before the icons fly from it.
void EmptyDesk(Vec2 dialog) {
  HideDialog();
  CoinFly::Instance().Play(kIcons, dialog, CashierListen::instance().TargePoint->Position());
  RedFly::Instance().Play(kIcons, dialog, CashierListen::instance().RedTarget->Position());
  GameDate::Instance().CashierDeskCoinToCoins();
  GameDate::Instance().CashierHbToHb();
}

// The bonus is paid like a customer's bill, on top of the takings themselves.
void EmptyDeskWithBonus(Vec2 dialog, double coins, float reds) {
  UmengDisMgr::Instance().CountOnNumber("syfb_get");
  // Added to the desk first, so that EmptyDesk carries it along: 100 coins at the tap add 200.
  GameDate::Instance().CashierDeskAddCoins(coins * kVideoFactor);
  GameDate::Instance().CashierAddHb(reds * kVideoFactor);
  EmptyDesk(dialog);
  UmengDisMgr::Instance().CountOnNumber("syt_fb");
}

}  // namespace

SIMMER_COMPONENT(CashierListen);

void CashierListen::ClickThis() {
  const double coins = GameDate::Instance().GetCashierDeskCoins();
  // Coins alone decide: a desk that holds only envelopes opens no dialog.
  if (!MainGameMgr::Instance().isOnlyShowMainPanel || coins <= 0) return;
  const float reds = GameDate::Instance().GetCashierHb();

  auto& panel = UIManager::Instance().ShowPopUp<EarnTableGetPanel>();
  const Vec2 dialog = panel.GetNode().Position();
  const auto watchVideo = [=] {
    AdControl::Instance().ShowRwAd({"syt_fb_video", UIManager::Instance().StillOpen<EarnTableGetPanel>()},
                                   [=] { EmptyDeskWithBonus(dialog, coins, reds); });
  };
  const auto collect = [=] {
    EmptyDesk(dialog);
    UmengDisMgr::Instance().CountOnNumber("syt_free");
  };
  panel.SetInfo(GameUnit::Unit(coins, 2), Fixed(reds, 0), "观看短短的广告就可以翻倍领取！");
  panel.AddListenToBtn(HideDialog, watchVideo, collect);
}

}  // namespace simmer
