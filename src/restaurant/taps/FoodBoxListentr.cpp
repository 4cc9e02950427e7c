#include "restaurant/taps/FoodBoxListentr.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/dialogs/GetFoodPanel.h"
#include "screens/guide/GuideMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

constexpr int kFoodForVideo = 500;

void OfferFood() {
  const Ref<GetFoodPanel> panel = UIManager::Instance().ShowPopUp<GetFoodPanel>();
  const auto close = [panel] { panel->Hide(); };
  const auto grant = [close] {
    close();
    UmengDisMgr::Instance().CountOnNumber("food_lack_video");
    GameDate::Instance().AddFood(kFoodForVideo);
  };
  const auto watch = [grant] { AdControl::Instance().ShowRwAd("food_video", grant); };
  const auto play = [close] {
    close();
    UmengDisMgr::Instance().CountOnNumber("food_lack_cg");
    GameControlMgr::Instance().OnEnterGame();
  };
  panel->SetInfo("快去获取食材吧!客人们等不及了!", std::to_string(kFoodForVideo));
  panel->AddListenToBtn(close, watch, play);
}

}  // namespace

SIMMER_COMPONENT(FoodBoxListentr);

void FoodBoxListentr::ClickThis() {
  if (!GuideMgr::Instance().IsComtetAllGuide() || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  UmengDisMgr::Instance().CountOnNumber("food_icon");
  if (GameDate::Instance().FoodIsMax()) return ShowPublicTip::Instance().Show("食材已满");
  OfferFood();
}

}  // namespace simmer
