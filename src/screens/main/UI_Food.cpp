#include "screens/main/UI_Food.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/GameDate.h"
#include "screens/dialogs/FoodNoEnoughPanel.h"
#include "ui/UIExtension.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

constexpr int kOfferUpTo = 20;
constexpr int kOfferedFood = 500;
constexpr const char* kPlacement = "food_lack_video";

void CloseOffer() { UIManager::Instance().HidePanel<FoodNoEnoughPanel>(); }

void WatchForFood() {
  AdControl::Instance().ShowRwAd(kPlacement, [] {
    CloseOffer();
    UmengDisMgr::Instance().CountOnNumber(kPlacement);
    GameDate::Instance().AddFood(kOfferedFood);
  });
}

void OfferFood() {
  if (GameDate::Instance().GetFood() > kOfferUpTo) return;
  auto& panel = UIManager::Instance().ShowPopUp<FoodNoEnoughPanel>();
  panel.SetInfo("老板,食材不足!\n快去获取食材吧!客人们等不及了!", std::to_string(kOfferedFood));
  panel.AddListenToBtn(CloseOffer, WatchForFood, {});
}

}  // namespace

SIMMER_COMPONENT(UI_Food);

void UI_Food::Start() {
  GameDate::Instance().RemainFood.Subscribe(*this, [this](int food) {
    mText->SetText("食物:{}", food);
    if (food < kLowFood) ShowFingerManager::Instance().ShowFinger(&GetNode());
  });
  AddOverrideListen(*mBtn, OfferFood);
}

}  // namespace simmer
