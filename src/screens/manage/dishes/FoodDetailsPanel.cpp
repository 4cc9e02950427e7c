/*
 * Shows a dish's research conditions and runs the countdown of its research. The chosen dish's id
 * lives in the app, so Open sets it first and each redraw fetches the record afresh. ButtonState
 * picks the button for the dish's state and starts the countdown when research is running. That
 * countdown keeps its own dish id, because the dialog may close or show another dish meanwhile.
 * Its end, or a watched video, finishes the research and can lead on to the upgrade dialog.
 */
#include "screens/manage/dishes/FoodDetailsPanel.h"

#include "bridge/ads/AdControl.h"
#include "engine/data/Numbers.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "screens/manage/Spending.h"
#include "screens/manage/dishes/DishShop.h"
#include "screens/manage/dishes/DishesAreaControl.h"
#include "screens/manage/dishes/FoodUpPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr Color NoArriveColor{1, 0, 0, 1};
constexpr int kSecondsInMinute = 60;

// Starts at 1 and not 0, so mShowingInfo() asks for a dish even before one was chosen.
struct ShownResearch {
  int id = 1;
};

void SetLabel(const Button& button, std::string label) {
  button.GetNode().Get<Text>("Text").SetText(std::move(label));
}

}  // namespace

SIMMER_COMPONENT(FoodDetailsPanel);

void FoodDetailsPanel::SetpanelInfo(const FoodLookInfo& info) {
  App::Current().Get<ShownResearch>().id = info.ID;
}

FoodLookInfo& FoodDetailsPanel::mShowingInfo() {
  return FoodInfoMgr::Instance().GetInfo(App::Current().Get<ShownResearch>().id);
}

void FoodDetailsPanel::Open(const FoodLookInfo& info) {
  SetpanelInfo(info);
  UIManager::Instance().ShowPopUp<FoodDetailsPanel>();
}

void FoodDetailsPanel::Awake() {
  UIBase::Awake();
  // The colour of a met condition comes from the price text, which this class does not recolour.
  ArriveColor = Price->color;
  // A countdown that ends in the first showing presses this before Start.
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
}

void FoodDetailsPanel::Start() {
  AddOverrideListen(*UnlockBtn, [this] { Research(); });
  AddOverrideListen(*UpBtn, [this] {
    if (!DishShop::Upgrade(mShowingInfo().ID)) return;
    // Both redraws are needed: a new level changes the texts and the next price, and at the top
    // level the button goes away.
    UpdaterUI();
    ButtonState();
  });
  Video_AddSpeed->AddListener([this] { SpeedUp(); });
  GameDate::Instance().GameCoin.Subscribe(*this, [this](double) { ShowShortfall(); });
}

void FoodDetailsPanel::Show() {
  UIBase::Show();
  UpdaterUI();
  ButtonState();
}

void FoodDetailsPanel::Hide() {
  UIBase::Hide();
  DishesAreaControl::RefreshExisting();
}

void FoodDetailsPanel::UpdaterUI() {
  FoodLookInfo& dish = mShowingInfo();
  Name->SetText(dish.Name);
  Dir->SetText(dish.Dir);
  ShowIcon->SetSprite(dish.GetSprite());
  Price->SetText(Shortest(dish.GetPrice()));
  ChushiLv->SetText("Lv:{}", dish.NeedChushiLv);
  Renqis->SetText(Shortest(dish.NeedPopularity));
  RewardRenqis->SetText(Shortest(dish.RewardPopularity));
  Foods->SetText(Shortest(dish.needFood));

  SetConditionState(*NeedCoins, dish.Lv > 0, true);
  SetConditionState(*NeedChushiLv, dish.NeedChushiLv > 0, !DishShop::LacksChef(dish));
  SetConditionState(*NeedRenqi, UsesPopularity() && dish.NeedPopularity > 0,
                    !LacksPopularity(dish.NeedPopularity));
  SetConditionState(*RewardRenqi, UsesPopularity(), true);
  SetConditionState(*NeedFoods, dish.needFood > 0, true);
  SetTextColor(*ChushiLv, !DishShop::LacksChef(dish));
}

void FoodDetailsPanel::SetConditionState(Node& row, bool isShowThis, bool isShowLight) const {
  row.SetActive(isShowThis);
  MarkCondition(row, isShowLight);
}

void FoodDetailsPanel::SetTextColor(Text& text, bool isArrive) const {
  text.color = isArrive ? ArriveColor : NoArriveColor;
}

void FoodDetailsPanel::ButtonState() {
  const FoodLookInfo& dish = mShowingInfo();
  // At most one of the three buttons shows: research for a locked dish, the video while research
  // runs, the upgrade for a usable dish below the top level. At the top level there is none.
  const bool researching = dish.IsUnlock && !dish.IsCanUse;
  UnlockBtn->SetActive(!dish.IsUnlock);
  Video_AddSpeed->SetActive(researching);
  UpBtn->SetActive(dish.IsUnlock && dish.IsCanUse && !dish.IsMaxLv());
  SetLabel(*UnlockBtn, PriceText(dish.NeedCoins) + "研发");
  SetLabel(*UpBtn, Shortest(dish.GetNextLvNeedCoins()) + " 升级");
  ShowShortfall();
  // For a dish that is not under research a running countdown is left alone, so another dish's
  // research is still counted to its end.
  if (researching)
    RestartDownTime(DishShop::SecondsLeft(dish.ID),
                    [this, id = dish.ID](int seconds) { CountDown(id, seconds); });
}

void FoodDetailsPanel::ShowShortfall() {
  const FoodLookInfo& dish = mShowingInfo();
  mLackArea->SetActive(!dish.IsUnlock && Shortfall(dish.NeedCoins) > 0);
  LackCoins->SetText(Shortest(Shortfall(dish.NeedCoins)));
}

// After a refusal the redraw changes nothing. After a successful start it swaps the buttons and
// begins the countdown.
void FoodDetailsPanel::Research() {
  DishShop::Research(mShowingInfo());
  ButtonState();
  DishesAreaControl::RefreshExisting();
}

void FoodDetailsPanel::SpeedUp() {
  // The dish id is taken at the tap, as the dialog may show another dish by the time the video
  // ends.
  AdControl::Instance().ShowRwAd({"dish_ksyf_video", StillOpen()},
                                 [self = Ref(this), id = mShowingInfo().ID] {
                                   // Comes before the test of `self`, so the reward is kept even
                                   // if the panel is gone by then.
                                   DishShop::FinishResearch(id);
                                   if (!self) return;
                                   // The countdown may belong to another dish, which must go on
                                   // being counted.
                                   if (self->countedDish_ == id) self->StopDownTime();
                                   self->Hide();
                                   FoodUpPanel::Open(id);
                                 });
}

void FoodDetailsPanel::RestartDownTime(int remainTime, const std::function<void(int)>& update) {
  StopDownTime();
  countedDish_ = mShowingInfo().ID;
  // Each tick asks for the time left instead of subtracting one, so late or missed ticks do not
  // add up.
  mDowmTiemObser = Every(1, [this, update] { update(DishShop::SecondsLeft(countedDish_)); });
  // Comes after the job is stored: with 0 seconds left, CountDown stops the job at once, which
  // would miss a job started later.
  update(remainTime);
}

// 125 seconds read as 2:05, and 3600 as 60:00, since there is no field for hours.
void FoodDetailsPanel::CountDown(int id, int seconds) {
  if (seconds > 0)
    return mDownTimeText->SetText("研发中:{}:{:02}", seconds / kSecondsInMinute, seconds % kSecondsInMinute);
  // Stopped first, or the next tick would finish and present the same dish again.
  StopDownTime();
  // The count is cut to whole seconds, so it ends a moment before the research does.
  FoodData::SetData(id, FoodInfoMgr::Instance().GetInfo(id).Lv, true, true);
  if (!MainGameMgr::Instance().OnlyShowOnMainScense(GetNode(), [this, id] { PresentFinished(id); }))
    PresentFinished(id);
}

// Opens the upgrade dialog only when it is not already in use and this panel is closed or shows
// the finished dish. Otherwise the list alone is redrawn.
void FoodDetailsPanel::PresentFinished(int id) {
  // Another dish's dialog is not swapped under the player's finger.
  if (FoodUpPanel::mID() != 0 || (IsShowing() && mShowingInfo().ID != id))
    return DishesAreaControl::RefreshExisting();
  CloseBtn->Invoke();
  FoodUpPanel::Open(id);
}

}  // namespace simmer
