/*
 * Stages the restaurant's dialogs with fixed texts and amounts. Most are opened directly and
 * filled through their own SetInfo or SetPanel; the hot-sale award instead goes through the game's
 * own offer, and the hotpot opening runs on a timer.
 */
#include "drive/Gallery.h"
#include "screens/dialogs/DoubleEarnPanel.h"
#include "screens/dialogs/EarnTableGetPanel.h"
#include "screens/dialogs/FoodNoEnoughPanel.h"
#include "screens/dialogs/GetFoodPanel.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/dialogs/OpenHotpotPanel.h"
#include "screens/dialogs/PopLvUpPanel.h"
#include "screens/dialogs/SurprisedPanel.h"

namespace simmer {
namespace {

// Takes the base type that both food dialogs share, so one function fills either. The first two
// listeners are empty, while the third is a real callable that does nothing.
void OfferFood(FoodOfferPanel& panel, const char* text) {
  panel.SetInfo(text, "500");
  panel.AddListenToBtn({}, {}, [] {});
}

}  // namespace

GALLERY(HotSellAwardPanel) {
  // The takings are added first, so that there is something left over to offer.
  HotSellTakings::Instance().Add(12800);
  HotSellAwardPanel::OfferLeftOver();
}

// It would close by itself before the picture is taken.
GALLERY(OpenHotpotPanel) {
  // The timer belongs to the app, so the panel opens only after this stage has returned and 0.6 s
  // have passed.
  App::Current().After(0.6f, [] { UIManager::Instance().ShowPopUp<OpenHotpotPanel>(); });
}

GALLERY(DoubleEarnPanel) {
  UIManager::Instance().ShowPopUp<DoubleEarnPanel>().SetPanel(180, "持续时间内,顾客吃饭收益翻倍", 5);
}

GALLERY(GetFoodPanel) {
  OfferFood(UIManager::Instance().ShowPopUp<GetFoodPanel>(), "快去获取食材吧!客人们等不及了!");
}

GALLERY(FoodNoEnoughPanel) {
  OfferFood(UIManager::Instance().ShowPopUp<FoodNoEnoughPanel>(),
            "老板,食材不足!\n快去获取食材吧!客人们等不及了!");
}

GALLERY(EarnTableGetPanel) {
  // The amounts are passed as finished text: 1.28万 stands for 12800.
  UIManager::Instance().ShowPopUp<EarnTableGetPanel>().SetInfo("1.28万", "360",
                                                               "观看短短的广告就可以翻倍领取！");
}

GALLERY(SurprisedPanel) {
  // Here the amount is a number, and the callback is left empty.
  UIManager::Instance().ShowPopUp<SurprisedPanel>().SetInfo("客人留下了一个红包", 1.5f, {});
}

GALLERY(PopLvUpPanel) { UIManager::Instance().ShowPopUp<PopLvUpPanel>().SetInfo(1200, 3); }

}  // namespace simmer
