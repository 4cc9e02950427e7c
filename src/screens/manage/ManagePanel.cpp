/*
 * Runs a screen of three tabs that share one title plate, and shows one area at a time. A tap on a
 * tab reaches its handler, which goes through ShowTab, then builds or redraws the list and may
 * start a guide. Show resets the screen to the hall's fixtures before it appears. Purchases
 * elsewhere set a shared flag during the visit, and leaving by the exit button turns that flag
 * into a flight of icons.
 */
#include "screens/manage/ManagePanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/fly/RenqiFly.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "screens/manage/Spending.h"
#include "screens/manage/dishes/DishesAreaControl.h"
#include "screens/manage/fixtures/FixAreaControl.h"
#include "screens/manage/staff/StaffAreaControl.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

constexpr int kPopularityIcons = 5;
constexpr float kGuideDelay = 0.2f;
constexpr double kDishGuideCoins = 300;

// Held by the app and not by the panel, so that DishShop can set it through a static call without
// looking for the panel.
struct ManageVisit {
  bool earnedPopularity = false;
};

void PlayTap() { MusicManager::Instance().PlaySFX("btn_sfx"); }

void SayRoomIsClosed() { ShowPublicTip::Instance().Show("暂未开放~"); }

void SetShown(Node* node, bool shown) { shown ? ShowCanvasGroup(node) : HideCanvasGroup(node); }

}  // namespace

SIMMER_COMPONENT(ManagePanel);

bool& ManagePanel::isFlyRenqi() { return App::Current().Get<ManageVisit>().earnedPopularity; }

void ManagePanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Leave(); });
  AddOverrideListen(*roomContentBtn, SayRoomIsClosed);
  fixTog->AddListener([this](bool isOn) { FixTogClick(isOn); });
  dishsTog->AddListener([this](bool isOn) { DishsTogClick(isOn); });
  staffTog->AddListener([this](bool isOn) { StaffTogClick(isOn); });
  hallTog->AddListener([this](bool isOn) { HallTogClick(isOn); });
  PrivateRoomTog->AddListener([this](bool isOn) { PrivateRoomTogClick(isOn); });
  ShowBalances();
}

void ManagePanel::ShowBalances() {
  GameDate& economy = GameDate::Instance();
  economy.GameCoin.Subscribe(*this, [this](double coins) { coinText->SetText(PriceText(coins)); });
  // The popularity text is optional in the layout; without it there is nothing to subscribe.
  if (!popularityText) return;
  economy.GamePopupopular.Subscribe(*this,
                                    [this](double value) { popularityText->SetText(PriceText(value)); });
}

// The hall tab is set without a notification, so HallTogClick does not run and MarkHall has to
// draw its markers here. Clearing the flag last starts the visit with no popularity earned.
void ManagePanel::Init() {
  FixTogClick(true);
  hallTog->SetOnWithoutNotify(true);
  MarkHall(true);
  isFlyRenqi() = false;
}

void ManagePanel::Show() {
  Init();
  UIBase::Show();
  // RunGuide_3 and RunGuide_6 wait for the same delay again, so their guides show about 0.4
  // seconds after the panel does.
  After(kGuideDelay, [this] {
    ThisPanelGuide();
    GuideMgr::Instance().TryShowGuide_114();
  });
  UmengDisMgr::Instance().CountOnNumber("store_show");
}

void ManagePanel::Hide() {
  fixTog->SetOn(true);
  UIBase::Hide();
}

// The flight belongs to the exit button; a plain Hide plays none. The flag is not cleared here but
// by Init at the next Show.
void ManagePanel::Leave() {
  const MainPanel* screen = UIManager::Instance().GetBase<MainPanel>();
  if (isFlyRenqi() && screen)
    RenqiFly::Instance().Play(kPopularityIcons, startFlyPos->Position(), screen->RenqiIcon->Position(), {});
  Hide();
}

void ManagePanel::FixTogClick(bool isOn) {
  PlayTap();
  // A tab that is switched off gets this call too. It stops here, because the tab that is switched
  // on shows and hides the areas.
  if (!isOn) return;
  ShowTab(*fixTog, *fixPart, zxIcon, "餐厅设备提升");
  if (hallContent->ChildCount() > 0) FixAreaControl::AnnounceChange();
}

void ManagePanel::DishsTogClick(bool isOn) {
  PlayTap();
  if (!isOn) return;
  ShowTab(*dishsTog, *dishsPart, dishIcon, "菜品研发");
  DishesAreaControl& list = DishesAreaControl::Instance();
  // CreatAreaItem adds rows without removing old ones, so it runs only while the content is empty.
  // Later visits redraw the rows that exist.
  dishsPartContent->ChildCount() > 0 ? list.RefrishItem() : list.CreatAreaItem();
  GuideMgr::Instance().TryShowGuide_115();
}

void ManagePanel::StaffTogClick(bool isOn) {
  if (!isOn) return;
  ShowTab(*staffTog, *staffPart, staffIcon, "员工招募");
  StaffAreaControl& list = *StaffAreaControl::Instance();
  staffPartContent->ChildCount() > 0 ? list.RefrishItem() : list.CreatAreaItem();
  GuideMgr::Instance().TryShowGuide_116();
}

// The areas are told apart by address, so `part` must be one of the three; with any other node all
// of them would be hidden.
void ManagePanel::ShowTab(Toggle& tab, const Node& part, std::string_view plate, std::string title) {
  tab.SetOnWithoutNotify(true);  // A quest's go-to chooses the tab without a tap.
  titleBg->SetSprite(plate);
  titleBg->SetNativeSize();
  titleText->SetText(std::move(title));
  for (Node* area : {&*fixPart, &*dishsPart, &*staffPart}) SetShown(area, area == &part);
}

void ManagePanel::HallTogClick(bool isOn) {
  PlayTap();
  MarkHall(isOn);
}

void ManagePanel::MarkHall(bool chosen) {
  SetShown(dtOpen, chosen);
  SetShown(dtClose, !chosen);
}

// The room is closed for either state of the toggle, so the tip comes whether it goes on or off.
void ManagePanel::PrivateRoomTogClick(bool /*isOn*/) {
  PlayTap();
  SayRoomIsClosed();
}

void ManagePanel::ThisPanelGuide() {
  if (!GuideMgr::Instance().GuideIsComplete(guide::kFixtureList)) return RunGuide_3();
  if (!GuideMgr::Instance().GuideIsComplete(guide::kFirstDish)) RunGuide_6();
}

void ManagePanel::RunGuide_3() {
  After(kGuideDelay, [this] {
    // The row is looked up when the delay ends. By then the list must hold a FixSeatControl whose
    // content has a child.
    const auto& row = GetNode().GetAll<FixSeatControl>().front()->content->Child(0).Get<FixChilditem>();
    GuideMgr::Instance().ShowGuide_3(row.GetNode(), *row.getBtn);
  });
}

void ManagePanel::RunGuide_6() {
  // With 120 coins this adds 180; with 300 or more it adds nothing.
  if (const double missing = Shortfall(kDishGuideCoins); missing > 0) GameDate::Instance().AddCoins(missing);
  After(kGuideDelay, [this] { GuideMgr::Instance().ShowGuide_6(dishsTog->GetNode(), *dishsTog); });
}

}  // namespace simmer
