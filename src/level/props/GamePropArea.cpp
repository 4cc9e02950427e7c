/*
 * Carries a prop from its button to the board. Press arms it, OnCleanBtnPressed makes the board
 * report the next tap, and OnBoardTap disarms it and spends it through Use. A prop with none left
 * opens the video offer instead. `armed_` holds one prop at most, and a rebuilt board or a ban on
 * props clears it.
 */
#include "level/props/GamePropArea.h"

#include "board/GameScene.h"
#include "board/kit/KorvaneManager.h"
#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "level/menu/GameSceneTip.h"
#include "level/props/GameScenseData.h"
#include "level/props/GetPropPanel.h"
#include "restaurant/MainGameMgr.h"
#include "screens/guide/PlayGuidePanel.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(GamePropArea);

namespace {

void OfferMore(PropType type) {
  MainGameMgr::Instance().ShowMainGameUI();
  const Ref<GetPropPanel> panel = UIManager::Instance().ShowPopUp<GetPropPanel>();
  // Both the close button and the refill end here, and the refill may come when the panel is
  // closed already. The props are added in either case.
  const auto close = [panel] {
    if (panel->IsShowing()) panel->Hide();
  };
  const auto refill = [type, close] {
    GameScenseData::Instance().Add(type, GameScenseData::kPropsPerVideo);
    close();
  };
  panel->ShowPropType(type);
  panel->AddListenToBtn(close, [type, refill, panel] {
    AdControl::Instance().ShowRwAd({InfoOf(type).video, panel->StillOpen()}, refill);
  });
}

}  // namespace

void GamePropArea::Start() {
  scene_ = GameScene::Instance();
  GameScenseData::Instance().Publish();
  AddOverrideListen(*Resetbtn, [this] { Press(PropType::Shaizi); });
  AddOverrideListen(*CleanBtn, [this] { Press(PropType::Chuizi); });
  AddOverrideListen(*PropboxBtn, [this] { Press(PropType::DaoJuHe); });
  hint->SetCancelClick([this] { ResetSwitch(); });
  scene_->taps.OnPropTap.Subscribe(*this, [this](int cell) { OnBoardTap(cell); });
  scene_->OnBoardBuilt.Subscribe(*this, [this] { ResetSwitch(); });
  scene_->isBanClickProp.Subscribe(*this, [this](bool isBanned) {
    for (Button* button : {Resetbtn, CleanBtn, PropboxBtn}) button->SetInteractable(!isBanned);
    // Lifting the ban only enables the buttons. Imposing it also drops an armed prop, and the
    // board's taps are reset so that they stop waiting for one.
    if (!isBanned || !armed_) return;
    ResetSwitch();
    scene_->taps.Reset();
  });
}

void GamePropArea::ResetSwitch() {
  armed_.reset();
  hint->Hide();
}

void GamePropArea::Press(PropType type) {
  if (PlayGuidePanel::Instance().IsBanClick()) return;
  if (GameScenseData::Instance().Count(type) == 0) return OfferMore(type);
  // Pressing an armed dice or prop box again does nothing, while the hammer is armed afresh.
  // Pressing another prop replaces the armed one.
  if ((armed_ == type && type != PropType::Chuizi) || !CanUse(type)) return;
  armed_ = type;
  hint->Show(type);
  OnCleanBtnPressed();
}

void GamePropArea::OnCleanBtnPressed() const {
  scene_->taps.isCleanTile = true;
  scene_->FadeInInGameBoosterOverlay();
}

// Only the prop box has a condition: the board needs at least as many colour blocks as the box
// makes boosters.
bool GamePropArea::CanUse(PropType type) const {
  if (type != PropType::DaoJuHe) return true;
  const bool hasRoom = std::ssize(scene_->Rules().Cells().ColorBlocks()) >= rules::Board::kPropBoxBoosters;
  if (!hasRoom) GameSceneTip::Instance().ShowTip("条件不足");
  return hasRoom;
}

// A tap outside the cells, or on one that takes no props, spends nothing and leaves the prop
// armed.
void GamePropArea::OnBoardTap(int cell) {
  if (cell == rules::kNoCell) return;
  if (!scene_->Rules().Cells().TakesProps(cell)) return GameSceneTip::Instance().ShowTip("不能点击道具");
  // Copied first, because ResetSwitch clears `armed_`. CanUse is asked again, as the board may
  // have changed since the press.
  const std::optional<PropType> type = armed_;
  ResetSwitch();
  if (type && CanUse(*type)) Use(*type, cell);
}

void GamePropArea::Use(PropType type, int cell) {
  MusicManager::Instance().PlaySFX(InfoOf(type).useSound);
  // Spent and saved before the effect starts. The tapped cell matters to the hammer alone; the
  // other two act on the whole board.
  GameScenseData::Instance().Add(type, -1);
  UmengDisMgr::Instance().CountOnNumber(InfoOf(type).useEvent, KorvaneManager::Instance().lastSelectedLevel);
  switch (type) {
    case PropType::Shaizi: return scene_->RandomRegenerteLevel();
    case PropType::Chuizi: return scene_->HitWithHammer(cell);
    case PropType::DaoJuHe: scene_->Show(scene_->Rules().OpenPropBox()); return scene_->UpdateBlockUI();
  }
}

}  // namespace simmer
