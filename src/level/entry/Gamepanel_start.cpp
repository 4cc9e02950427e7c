/*
 * Loads a level, fills the panel with it and enters it at once if the player may. `SetInfo`
 * decides `isCanEnter_` and then presses the start button itself, which leads to `OnStart` and
 * from there to `mEnterGame`. When popularity is lacking the panel stays, and a further press only
 * repeats the notice.
 */
#include "level/entry/Gamepanel_start.h"

#include "engine/core/Log.h"
#include "foundation/GameVersionControl.h"
#include "level/entry/LevelEntry.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/guide/GuideMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_start);

namespace {

constexpr Color kEnoughColor = Color::Hex(0xFFFFFF);
constexpr Color kLackingColor = Color::Hex(0xFF5A48);

bool LevelsNeedPopularity() { return GameVersionControl::VersionIndex() == 1; }

}  // namespace

void Gamepanel_start::Awake() {
  UIBase::Awake();
  NeedRenqi->GetNode().Parent()->SetActive(LevelsNeedPopularity());
  AddOverrideListen(*CloseBnt, [this] { Hide(); });
  AddOverrideListen(*StartGameBtn, [this] { OnStart(); });
}

void Gamepanel_start::Show() {
  UIBase::Show();
  if (LevelsNeedPopularity()) CloseBnt->SetActive(GuideMgr::Instance().GetGuideData.IsEnterGameScense);
}

void Gamepanel_start::Hide() {
  UIBase::Hide();
  goals->Clean();
}

void Gamepanel_start::SetInfo(int level) {
  const std::optional<Level> file = LevelEntry::Prepare(level);
  // `LevelEntry::Prepare` has already shown a toast for an unreadable level, so the panel just
  // closes.
  if (!file) return Hide();
  level_ = level;
  lv->SetText("{}", level);
  goals->Show(*file);
  isCanEnter_ = !LevelsNeedPopularity() || CheckPopularity();
  // `OnStart` reads `level_` and `isCanEnter_`, so both must be set before this press.
  StartGameBtn->Invoke();
}

bool Gamepanel_start::CheckPopularity() {
  const int need = MainGameMgr::Instance().GetLevelNeedPopu(level_);
  const bool isEnough = GameDate::Instance().GamePopupopular.Get() >= need;
  NeedRenqi->SetText("需要人气达到:{}", need);
  NeedRenqi->color = isEnough ? kEnoughColor : kLackingColor;
  return isEnough;
}

void Gamepanel_start::OnStart() {
  Log("开始游戏");
  if (isCanEnter_) return mEnterGame();
  // `Show` may have hidden this button, and a player who cannot enter needs it to leave the panel.
  CloseBnt->SetActive(true);
  ShowPublicTip::Instance().Show("人气不足！购买家具和火锅获取人气!");
}

void Gamepanel_start::mEnterGame() {
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  for (UIBase* panel : UIManager::Instance().allUIs()) {
    if (panel->IsShowing()) panel->Hide();
  }
  LevelEntry::Instance().Enter(level_);
}

}  // namespace simmer
