#include "restaurant/boosts/HotSellManager.h"

#include "foundation/IDebug.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

/// Half a fixed step, so this offer stays twice as long as its countdown reads.
constexpr float kOfferStep = 0.01f;

}  // namespace

SIMMER_COMPONENT(HotSellManager);

void HotSellManager::Start() { Watch(HotSellControl::Instance(), HotActiveType::HotTime, kOfferStep); }

void HotSellManager::OnBoostOver() {
  IDebug::Log("热卖倒计时结束");
  UIManager::Instance().ShowPopUp<HotSellAwardPanel>();
}

}  // namespace simmer
