/*
 * Plays the fanfare, counts the showing in the preferences, and a second later starts the sale and
 * hides the panel. Show alone sets all this going; no button is involved.
 */
#include "screens/dialogs/OpenHotpotPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "engine/data/Preferences.h"
#include "restaurant/boosts/HotSellControl.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

constexpr const char* kOpenNumberKey = "OpenHotpotPanel";
constexpr float kFanfareSeconds = 1;

}  // namespace

SIMMER_COMPONENT(OpenHotpotPanel);

int OpenHotpotPanel::OpenNumber() { return Prefs().GetInt(kOpenNumberKey); }

void OpenHotpotPanel::Show() {
  UIBase::Show();
  AutoHide();
  MusicManager::Instance().PlaySFX("sailing_open_sfx");
  // Raised before the report below, so the number sent includes this showing.
  Prefs().SetInt(kOpenNumberKey, OpenNumber() + 1);
  UmengDisMgr::Instance().CountOnPeoples("hot_sell", OpenNumber());
}

void OpenHotpotPanel::AutoHide() {
  // The callback captures nothing and reaches the panel through UIManager, so it does not rely on
  // this object. Nothing here cancels the timer if the panel is hidden sooner.
  App::Current().After(kFanfareSeconds, [] {
    HotSellControl::Instance().HotActive();
    HotSellControl::Instance().AddHotSellNums(1);
    UIManager::Instance().HidePanel<OpenHotpotPanel>();
  });
}

}  // namespace simmer
