/*
 * Draws one dish row from its record and sends taps on its three buttons to the fitting dialog. A
 * dish is locked, under research or on the menu, and IsUnlock with IsCanUse tells these apart.
 */
#include "screens/manage/dishes/DishesItem.h"

#include "engine/data/Numbers.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "screens/manage/dishes/DishShop.h"
#include "screens/manage/dishes/FoodDetailsPanel.h"
#include "screens/manage/dishes/FoodUpPanel.h"

namespace simmer {

SIMMER_COMPONENT(DishesItem);

void DishesItem::Start() {
  for (const Ref<Button>& button : {GetBtn, priceBtn, upGradeBtn})
    AddOverrideListen(*button, [this] { GetDishes(); });
}

void DishesItem::RefrishUi(FoodLookInfo& dish) {
  // The pointer is kept for later redraws and taps, so the record must outlive the row, and this
  // must run before CheckRefrishUi or CanUnLock.
  info = &dish;
  tileName->SetText(dish.Name);
  price->SetText(Shortest(dish.GetPrice()));
  icon->SetSprite(dish.GetSprite());
  icon->GetNode().SetScale(IconScale);

  levelBg->SetActive(dish.IsUnlock);
  levelText->SetText(dish.IsMaxLv() ? "Max" : Shortest(dish.Lv));
  stateText->SetActive(dish.IsMaxLv());
  upGradeBtn->SetActive(dish.IsUnlock && !dish.IsMaxLv());
  // Unlocked but not yet usable means that research is running. The button then carries that
  // label, and a tap leads to the research dialog.
  upGradeText->SetText(dish.IsCanUse ? "升级" : "研发中");
  priceBtn->SetActive(!dish.IsUnlock);
  // The mask covers a locked dish for as long as coins, chef level or popularity would refuse its
  // research.
  blackMask->SetActive(!dish.IsUnlock && !CanUnLock());
}

void DishesItem::CheckRefrishUi() { RefrishUi(FoodInfoMgr::Instance().GetInfo(info->ID)); }

bool DishesItem::CanUnLock() const { return !DishShop::WhyNoResearch(*info); }

void DishesItem::GetDishes() {
  CheckRefrishUi();  // Its research may have ended since it was drawn.
  info->IsUnlock && info->IsCanUse ? FoodUpPanel::Open(info->ID) : FoodDetailsPanel::Open(*info);
}

}  // namespace simmer
