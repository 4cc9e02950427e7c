/*
 * Fills the dialog of one role and runs its upgrade button. The role to show is kept in app-wide
 * state, not in the panel, so Open writes the role and the special flag before it asks UIManager
 * for the popup, and Show reads the role back through info(). An upgrade goes through StaffShop
 * and then redraws the same open dialog.
 */
#include "screens/manage/staff/StaffDetailsPanel.h"

#include "engine/data/Numbers.h"
#include "engine/fx/Particles.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/manage/Spending.h"
#include "screens/manage/staff/StaffAreaControl.h"
#include "screens/manage/staff/StaffShop.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

using RoleType = LaborerData::RoleType;

// Kept in App::Current(), so that static calls can set it before a panel exists.
struct ShownRole {
  RoleType type = RoleType::Chef;
  bool special = false;
};

/// How a role's power is named, and what stands round its number.
struct PowerWords {
  std::string_view label, before, after;
};

/// By role.
constexpr PowerWords kPowerWords[] = {
    {"出菜速度", "", "s"}, {"移动速度", "+", ""}, {"", "+", ""}, {"入场间隔", "", ""}, {"收银上限", "+", ""}};

}  // namespace

SIMMER_COMPONENT(StaffDetailsPanel);

void StaffDetailsPanel::SetpanelInfo(const LaborerInfo& role) {
  App::Current().Get<ShownRole>().type = role.type;
}

LaborerInfo& StaffDetailsPanel::info() {
  return LaborerMgr::Instance().GetInfo(App::Current().Get<ShownRole>().type);
}

bool& StaffDetailsPanel::SpecilaShow() { return App::Current().Get<ShownRole>().special; }

void StaffDetailsPanel::Open(RoleType role, bool special) {
  SetpanelInfo(LaborerMgr::Instance().GetInfo(role));
  SpecilaShow() = special;
  UIManager::Instance().ShowPopUp<StaffDetailsPanel>();
}

void StaffDetailsPanel::Start() {
  AddOverrideListen(*getBtn, [this] { UpGrade(); });
  AddOverrideListen(*exitBtn, [this] { Hide(); });
}

void StaffDetailsPanel::Show() {
  UIBase::Show();
  RefrishUi(info());
}

void StaffDetailsPanel::Hide() {
  StaffAreaControl* list = StaffAreaControl::Instance();
  // The list is absent until its screen has been opened. Its rows are redrawn here because an
  // upgrade in this dialog leaves them showing the old level.
  if (list && !SpecilaShow()) list->RefrishItem();
  UIBase::Hide();
}

void StaffDetailsPanel::RefrishUi(LaborerInfo& role) {
  titleName->SetText(role.Name);
  describe->SetText(role.dir);
  icon->SetSprite(StaffShop::PictureOf(role));
  lv->SetText("Lv:{}", role.Lv);
  price->SetText(PriceText(role.NextLvNeedCoins));
  NeedPopularity->SetText("{}", role.NeedPopularity);
  MarkCondition(*PopTrans, !LacksPopularity(role.NeedPopularity));
  ShowPowers(role);
  ShowShortfall(role);

  // At the top level the next-level block, the button and the popularity condition all give way to
  // the lvMax mark.
  const bool canRise = !role.IsGetMaxLv();
  PopTrans->SetActive(canRise && UsesPopularity());
  nextLevel->SetActive(canRise);
  getBtn->SetActive(canRise);
  lvMax->SetActive(!canRise);
}

void StaffDetailsPanel::ShowPowers(const LaborerInfo& role) {
  // The role's enum value is the row index, so the table must keep the order of RoleType. With the
  // words "+" and "" a power of 2 reads "+2".
  const auto& [label, before, after] = kPowerWords[static_cast<int>(role.type)];
  powerType->SetText("{}:", label);
  nextPowerType->SetText("{}:", label);
  nowPower->SetText("{}{}{}", before, Shortest(role.NowPower), after);
  nextPower->SetText("{}{}{}", before, Shortest(role.NextPower), after);

  // Head counts are shown just for the two roles whose upgrade also passes NextNums on in
  // StaffShop.
  const bool isTeam = role.type == RoleType::Chef || role.type == RoleType::Waiter;
  nowPeople->SetActive(isTeam);
  nextPeople->SetActive(isTeam);
  nowPeopleNum->SetText("{}", role.Numbers);
  nextPeopleNum->SetText("{}", role.NextNums);
}

void StaffDetailsPanel::ShowShortfall(const LaborerInfo& role) {
  const double missing = Shortfall(role.NextLvNeedCoins);
  needMoneyObj->SetActive(missing > 0 && !role.IsGetMaxLv());
  needMoney->SetText(Shortest(missing));
}

void StaffDetailsPanel::UpGrade() {
  const LaborerInfo& role = info();
  // Popularity comes before coins, so no video is offered while coins alone could not buy the
  // level.
  if (LacksPopularity(role.NeedPopularity)) return ShowPublicTip::Instance().Show(kPopularityShort);
  if (Shortfall(role.NextLvNeedCoins) > 0) {
    // The answer arrives later, when the panel may be gone, hence the test of self. A granted
    // video just redraws the shortfall; the player has to press the button again to upgrade.
    return MainGameMgr::Instance().VideoGetCoin([self = Ref(this)](bool granted) {
      if (granted && self) self->ShowShortfall(info());
    });
  }
  StaffShop::Upgrade(role);
  RefrishUi(info());
  PlayParticles(*cheer);
}

}  // namespace simmer
