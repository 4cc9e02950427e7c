/*
 * Stages the capsule machine, its prize popup and the address form. What the player holds is
 * written into TwistedData before the panel opens, while a prize is handed to its popup as a text
 * and a kind.
 */
#include "drive/Gallery.h"
#include "rewards/capsule/AcquireTwistedUI.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/capsule/TwistedUI.h"
#include "rewards/capsule/UserAddressUI.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

GALLERY(TwistedUI) {
  // A reference, so the lines below change the game's own data.
  TwistePermanentData& held = TwistedData::Instance().data;
  held.debrisIPhone = 45;
  held.debrisIPad = 20;
  held.redPro = 62;
  auto& quests = MainTaskMgr::Instance();
  // Adds the full target of the current quest, so a target of 5 gets 5 more. TwistedUI_locked goes
  // without this.
  quests.AddTaskData(quests.GetData.TaskType, quests.GetData.Targetvalue);
  UIManager::Instance().ShowPopUp<TwistedUI>();
}

GALLERY(TwistedUI_locked) { UIManager::Instance().ShowPopUp<TwistedUI>(); }

GALLERY(TwistedUI_drawing) {
  // Reuses the filled machine, then taps its button and stops 0.4 s later.
  Stage_TwistedUI(driver);
  driver.Run("until TwistedUI\ntap TwistedUI/btnTweist\nwait 0.4");
}

GALLERY(AcquireTwistedUI) {
  // The text and the kind are separate arguments and have to name the same prize.
  UIManager::Instance().ShowPopUp<AcquireTwistedUI>().OnShow("平板碎片x10", CapsulePrize::TabletFragments,
                                                             {});
}

GALLERY(AcquireTwistedUI_cash) {
  UIManager::Instance().ShowPopUp<AcquireTwistedUI>().OnShow("现金0.3元", CapsulePrize::Cash, {});
}

GALLERY(UserAddressUI_filled) {
  // Filled in before the form opens.
  TwistedData::Instance().data.address = {"王掌柜", "12345678900",
                                          "咕嘟省火锅市鸳鸯区红汤大街88号1单元302室"};
  UIManager::Instance().ShowPopUp<UserAddressUI>();
}

}  // namespace simmer
