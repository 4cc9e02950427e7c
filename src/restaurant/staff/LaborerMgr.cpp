/*
 * Builds the view of a staff role from its saved level and its sheet. Each GetInfo rewrites the
 * view in place, so a reference that a caller still holds changes with it.
 */
#include "restaurant/staff/LaborerMgr.h"

#include "config/GameTableExtension.h"
#include "config/rows/StaffRow.h"

namespace simmer {
namespace {

/// Fills a view from its role's sheet. At the top level the next level's values stay as they were.
template <class Row, class Power>
void Fill(LaborerInfo& info, Power Row::* power, int Row::* numbers = nullptr) {
  // At level 3 the current values come from row 3 and the next ones from row 4.
  const Row& now = Tables().At<Row>(info.Lv);
  info.SpriteID = now.ImageID;
  info.Name = now.name;
  info.dir = now.Dir;
  info.NowPower = static_cast<float>(now.*power);
  if (numbers) info.Numbers = now.*numbers;
  // Returning here keeps level 10 from asking for a row 11.
  if (info.IsGetMaxLv()) return;

  const Row& next = Tables().At<Row>(info.Lv + 1);
  info.NextPower = static_cast<float>(next.*power);
  info.NextLvNeedCoins = next.needCoin;
  info.NeedPopularity = static_cast<int>(next.needPopular);
  if (numbers) info.NextNums = next.*numbers;
}

}  // namespace

LaborerInfo& LaborerMgr::GetInfo(LaborerData::RoleType type) {
  using enum LaborerData::RoleType;
  LaborerInfo& info = views_[type];
  info.type = type;
  info.Lv = LaborerData::GetData(type).Lv;
  switch (type) {
    case Chef: Fill(info, &Config_Chef::Speed, &Config_Chef::Numbers); break;
    case Waiter: Fill(info, &Config_Waiter::Speed, &Config_Waiter::Numbers); break;
    case Usher: Fill(info, &Config_Usher::Imagelv); break;
    case Cashier: Fill(info, &Config_Cashier::OffLineTime); break;
    // The cleaner has no sheet here, so only its type and level are set.
    case Cleaner: break;
  }
  return info;
}

}  // namespace simmer
