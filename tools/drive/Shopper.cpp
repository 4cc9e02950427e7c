/*
 * Lists what can be had now among fixtures, dishes and staff, and buys the cheapest by tapping
 * through the management screen. Each `Offer` carries its whole route: the tab, the row, the
 * dialog and the button in it. `BuyCheapest` checks after each step that the expected panel is in
 * front, and otherwise returns false and leaves the screen as it is for the caller to clear.
 */
#include "drive/Shopper.h"

#include "drive/Screen.h"
#include "engine/AppServices.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/manage/Spending.h"
#include "screens/manage/dishes/DishShop.h"
#include "screens/manage/dishes/DishesItem.h"
#include "screens/manage/fixtures/FixChilditem.h"
#include "screens/manage/fixtures/FixtureShop.h"
#include "screens/manage/staff/StaffItem.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

// A new table with this index is bought with `NoVideoBtn`, and other new tables with `VideoBtn`.
constexpr int kFreeTable = 2;

struct Offer {
  double price;
  std::string_view tab;
  // A function, because the row is looked up only once its tab has been opened.
  std::function<Node&()> row;
  std::string_view dialog, button;
};

template <class Row, class Info>
std::function<Node&()> RowOf(const Info& info, Ref<Button> Row::* button) {
  // Rows are matched by the address of their info, and the closure keeps a reference to it. So
  // `info` must be the very object the rows point to, not a copy, and must outlive the offer.
  return [&info, button]() -> Node& {
    for (Row* row : Scenes().FindAll<Row>()) {
      if (row->info == &info) return (row->*button)->GetNode();
    }
    throw EngineError("{} is not in the list", info.Name);
  };
}

void AddFixtures(std::vector<Offer>& offers) {
  for (const FitmentLookInfo& fixture : FitmentControl::Instance().GetAllInfo()) {
    if (FixtureShop::IsOwned(fixture) || !FixtureShop::IsOnOffer(fixture)) continue;
    if (LacksPopularity(fixture.UnlockNeedPopularity)) continue;
    const char* tableButton = fixture.Index == kFreeTable ? "NoVideoBtn" : "VideoBtn";
    offers.push_back({fixture.Prices, "fixTog", RowOf(fixture, &FixChilditem::getBtn), "FixDetailsPanel",
                      FixtureShop::IsNewTable(fixture) ? tableButton : "getBtn_Button"});
  }
}

void AddDishes(std::vector<Offer>& offers) {
  for (const FoodLookInfo* dish : FoodInfoMgr::Instance().GetAllInfo()) {
    const auto row = RowOf(*dish, &DishesItem::GetBtn);
    // A dish gives at most one offer: its research while it is locked, or else its next level.
    if (!dish->IsUnlock && !DishShop::WhyNoResearch(*dish)) {
      offers.push_back({dish->NeedCoins, "dishsTog", row, "FoodDetailsPanel", "UnlockBtn"});
    } else if (dish->IsCanUse && !dish->IsMaxLv()) {
      offers.push_back({dish->GetNextLvNeedCoins(), "dishsTog", row, "FoodUpPanel", "UpBtn"});
    }
  }
}

void AddStaff(std::vector<Offer>& offers) {
  using enum LaborerData::RoleType;
  for (const LaborerData::RoleType type : {Chef, Waiter, Usher, Cashier}) {
    const LaborerInfo& role = LaborerMgr::Instance().GetInfo(type);
    if (role.IsGetMaxLv() || LacksPopularity(role.NeedPopularity)) continue;
    offers.push_back(
        {role.NextLvNeedCoins, "staffTog", RowOf(role, &StaffItem::getBtn), "StaffDetailsPanel", "getBtn"});
  }
}

}  // namespace

bool Shopper::BuyCheapest() {
  std::vector<Offer> offers;
  AddFixtures(offers);
  AddDishes(offers);
  AddStaff(offers);
  const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
  // The test for the end comes first, as the list may be empty. If the cheapest is out of reach,
  // the dearer ones need no look. Among equal prices the first added wins, so fixtures go before
  // dishes and dishes before staff.
  if (cheapest == offers.end() || Shortfall(cheapest->price) > 0) return false;

  // Something may pop up over the way there. The purchase then waits for the next turn.
  const auto isInFront = [&](std::string_view panel) {
    // Gives the tap a second to take effect before looking.
    driver_.Wait(1);
    return ShowingPanels().back()->GetNode().name == panel;
  };
  driver_.Execute("tap MainPanel/manageBtn");
  if (!isInFront("ManagePanel")) return false;
  driver_.Execute(fmt::format("tap ManagePanel/{}", cheapest->tab));
  if (!isInFront("ManagePanel")) return false;
  driver_.Tap(cheapest->row());
  if (!isInFront(cheapest->dialog)) return false;
  driver_.Execute(fmt::format("tap {}/{}", cheapest->dialog, cheapest->button));
  // Tells that the last button was tapped. Its outcome is not checked here.
  return true;
}

}  // namespace simmer
