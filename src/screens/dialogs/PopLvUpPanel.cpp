/*
 * Shows the new grade and its coins with an effect borrowed from GameEffectMgr, which goes back on
 * hiding. The buttons just run the opener's actions, and no coins are credited here. Closing an
 * open panel flies coins and can bring up RenqihongbaoPanel.
 */
#include "screens/dialogs/PopLvUpPanel.h"

#include "foundation/text/GameUnit.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/popularity/RenqihongbaoPanel.h"
#include "screens/main/MainPanel.h"
#include "ui/effects/GameEffectMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(PopLvUpPanel);

void PopLvUpPanel::Start() {
  AddOverrideListen(*VideoBtn, [this] { RunAction(mCallback_video); });
  AddOverrideListen(*GetBtn, [this] { RunAction(mCallback_get); });
}

void PopLvUpPanel::Show() {
  UIBase::Show();
  // Show may come twice with no Hide between; returning the held effect first keeps it from being
  // lost when mEffect is overwritten.
  ReturnEffect();
  mEffect = GameEffectMgr::Instance().GetEffect(EffectName::effect_shengjitanchuang01, true);
  mEffect->SetPosition(GetNode().Position());
}

void PopLvUpPanel::Hide() {
  // Read before the base class hides the panel, since the coins and the follow-up panel belong to
  // a real closing only.
  const bool wasShowing = IsShowing();
  UIBase::Hide();
  ReturnEffect();
  if (!wasShowing) return;
  MainPanel::FlyCoins(MainPanel::kFewCoins, GetNode().Position());
  if (MainGameMgr::Instance().isOnlyShowMainPanel) UIManager::Instance().ShowPopUp<RenqihongbaoPanel>();
}

void PopLvUpPanel::ReturnEffect() {
  // The exchange empties mEffect as the node is handed over, so the same effect is not returned
  // twice.
  GameEffectMgr::Instance().Recycle(std::exchange(mEffect, nullptr).Get());
}

void PopLvUpPanel::SetInfo(double coins, int lv) {
  Coins->SetText("+{}", GameUnit::Unit(coins, 2));
  Lv->SetText(std::to_string(lv));
}

void PopLvUpPanel::AddListen(Action mCallback_videobtn, Action mcallback_getbtn) {
  mCallback_video = std::move(mCallback_videobtn);
  mCallback_get = std::move(mcallback_getbtn);
}

}  // namespace simmer
