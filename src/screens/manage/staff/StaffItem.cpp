/*
 * Draws one role's row and opens the details dialog from its button. RefrishUi has to run first,
 * because CheckRefrishUi and UpGrade take the role from the pointer it stores.
 */
#include "screens/manage/staff/StaffItem.h"

#include "engine/data/Numbers.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/manage/staff/StaffDetailsPanel.h"
#include "screens/manage/staff/StaffShop.h"

namespace simmer {

SIMMER_COMPONENT(StaffItem);

void StaffItem::Start() {
  AddOverrideListen(*getBtn, [this] { UpGrade(); });
}

void StaffItem::Init() {
  for (const Ref<Node>& mark : {fullLevelText, stateText, moneyImage}) mark->SetActive(false);
}

void StaffItem::RefrishUi(LaborerInfo& role) {
  // Clears the marks of the previous draw, since the early return below sets just one of them.
  Init();
  info = &role;
  if (const Sprite* portrait = StaffShop::PictureOf(role)) Icon->SetSprite(portrait);
  titleName->SetText(role.Name);
  describe->SetText(role.dir);
  level->SetText("Lv.{}", role.Lv);
  levelBar->fillAmount = static_cast<float>(role.Lv) / LaborerInfo::kMaxLv;
  price->SetText(Shortest(role.NextLvNeedCoins));
  if (role.IsGetMaxLv()) return fullLevelText->SetActive(true);
  moneyImage->SetActive(true);
  // Shown from level 2 up to the level before the last.
  stateText->SetActive(role.Lv > 1);
}

void StaffItem::CheckRefrishUi() { RefrishUi(LaborerMgr::Instance().GetInfo(info->type)); }

void StaffItem::UpGrade() { StaffDetailsPanel::Open(info->type); }

}  // namespace simmer
