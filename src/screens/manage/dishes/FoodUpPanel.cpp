/*
 * Shows a dish's present and next level and sells the upgrade between them. The dish's id lives in
 * the app, with 0 for no dish, and doubles as the sign for other code that this dialog is in use.
 * Open sets it before showing, Hide clears it, and UpdateUI fetches the record by it for each
 * redraw.
 */
#include "screens/manage/dishes/FoodUpPanel.h"

#include "engine/data/Numbers.h"
#include "engine/fx/Particles.h"
#include "restaurant/GameDate.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "screens/manage/Spending.h"
#include "screens/manage/dishes/DishShop.h"
#include "screens/manage/dishes/DishesAreaControl.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

struct ShownUpgrade {
  int id = 0;
};

}  // namespace

SIMMER_COMPONENT(FoodUpPanel);

int FoodUpPanel::mID() { return App::Current().Get<ShownUpgrade>().id; }

void FoodUpPanel::SetWillShowID(int id) { App::Current().Get<ShownUpgrade>().id = id; }

void FoodUpPanel::Open(int id) {
  // Set before the panel is shown, because Show draws from this id and would leave the old
  // contents for 0.
  SetWillShowID(id);
  UIManager::Instance().ShowPopUp<FoodUpPanel>();
}

void FoodUpPanel::Start() {
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
  AddOverrideListen(*UpBtn, [this] { Upgrade(); });
  for (const Ref<Node>& row : RenqiInfos) row->SetActive(UsesPopularity());
  // The balance can also change while no dish is chosen; UpdateUI then returns early.
  GameDate::Instance().GameCoin.Subscribe(*this, [this](double) { UpdateUI(); });
}

void FoodUpPanel::Show() {
  UIBase::Show();
  UpdateUI();
}

void FoodUpPanel::Hide() {
  UIBase::Hide();
  // Left set, this would keep FoodDetailsPanel from presenting the next finished research.
  SetWillShowID(0);
  DishesAreaControl::RefreshExisting();
}

void FoodUpPanel::Upgrade() {
  if (mID() == 0 || !DishShop::Upgrade(mID())) return;
  // DishShop::Upgrade pays before it writes the new level, so a redraw set off by the coins alone
  // would still show the old one.
  UpdateUI();
  PlayParticles(*cheer);
}

void FoodUpPanel::UpdateUI() {
  if (mID() == 0) return;
  FoodLookInfo& dish = FoodInfoMgr::Instance().GetInfo(mID());
  SetBaseInfo(dish);
  SetNowLvInfo(dish);
  SetNextLvInfo(dish);
  SetBtnState(dish);
  SetLockArea(dish);
}

void FoodUpPanel::SetBaseInfo(FoodLookInfo& dish) {
  Name->SetText(dish.Name);
  Dir->SetText(dish.Dir);
  Icon->SetSprite(dish.GetSprite());
}

void FoodUpPanel::SetNowLvInfo(const FoodLookInfo& dish) {
  Nowlv_price->SetText(Shortest(dish.GetPrice()));
  NowLv_Renqi->SetText(Shortest(dish.RewardPopularity));
  useFood->SetText(Shortest(dish.needFood));
  // At level 2 the stars at 0 and 1 are full and the rest are empty.
  for (int i = 0; i < std::ssize(levelStars); ++i)
    levelStars[i]->Get<Image>().SetSprite(i < dish.Lv ? "Icons/star" : "Icons/star_empty");
}

// Runs at the top level too, where SetBtnState hides the area that it fills.
void FoodUpPanel::SetNextLvInfo(const FoodLookInfo& dish) {
  NextLv_Price->SetText(Shortest(dish.GetPrice(dish.Lv + 1)));
  NextLv_renqi->SetText(Shortest(dish.RewardPopularity));
}

void FoodUpPanel::SetBtnState(const FoodLookInfo& dish) {
  UpBtn->SetActive(!dish.IsMaxLv());
  NextLvArea->SetActive(!dish.IsMaxLv());
  MaxTip->SetActive(dish.IsMaxLv());
  SetNextUpCoin(dish);
}

void FoodUpPanel::SetNextUpCoin(const FoodLookInfo& dish) {
  UpBtn->GetNode().Get<Text>("Text").SetText(PriceText(dish.GetNextLvNeedCoins()));
}

void FoodUpPanel::SetLockArea(const FoodLookInfo& dish) {
  // With an upgrade at 1200 and 1000 coins in hand, the lock area shows 200; from 1200 coins on it
  // is hidden.
  const double missing = Shortfall(dish.GetNextLvNeedCoins());
  LockArea->SetActive(missing > 0);
  lockText->SetText(PriceText(missing));
}

}  // namespace simmer
