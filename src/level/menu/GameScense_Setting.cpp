/*
 * Keeps one flag for whether the menu is out, which both the fold animation and the ban on board
 * taps follow. Toggle flips the flag and redraws; the music and sound buttons write their setting
 * through SetDate and then redraw the marks. Leaving goes through a popup whose callbacks either
 * fold the menu back in or exit the level.
 */
#include "level/menu/GameScense_Setting.h"

#include "board/GameScene.h"
#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"
#include "level/panels/Gamepanel_exit.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/MainGameMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SetDate.h"

namespace simmer {

SIMMER_COMPONENT(GameScense_Setting);

namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr float kMaskFadeOutSeconds = 0.5f;

}  // namespace

void GameScense_Setting::Start() {
  // The menu is no panel, so it keeps a ban of its own.
  GameScene::Instance().taps.bans.emplace_back([this] { return isShowMenu_; });
  SetUI(false);
  UpdateUI();
  AddOverrideListen(*SettingBtn, [this] { Toggle(); });
  AddOverrideListen(*MusicBtn, [this] { SwitchMusic(); });
  AddOverrideListen(*SoundBtn, [this] { SwitchSound(); });
  AddOverrideListen(*ExitBtn, [this] { AskToLeave(); });
}

// Animates the mask and the buttons only. It doesn't touch isShowMenu_, so Toggle sets that flag
// itself before calling.
void GameScense_Setting::SetUI(bool isShow) {
  Mask->StopTweens();
  // Touches are blocked or let through at once, without waiting for the fade.
  Mask->Group().blocksRaycasts = isShow;
  tween::Fade(*Mask, isShow ? 1 : 0, isShow ? kFoldSeconds : kMaskFadeOutSeconds);

  // A quick second toggle would otherwise leave two tweens pulling the buttons to different
  // heights.
  ShowButtons->StopTweens();
  const Tween fold =
      tween::MoveAnchored(*ShowButtons, {0, isShow ? ShowButtonsPos.x : ShowButtonsPos.y}, kFoldSeconds);
  fold.Eased(isShow ? Ease::OutBack : Ease::InBack);
  // The buttons become visible before they fold out, but on the way in they are hidden only once
  // the fold is complete.
  if (isShow) return ShowCanvasGroup(ShowButtons);
  fold.OnComplete([this] { HideCanvasGroup(ShowButtons); });
}

void GameScense_Setting::UpdateUI() const {
  // The mark means "off", so it is active when the setting is false.
  MusicBtn->GetNode().At("Image").SetActive(!SetDate::GetDate().isMusic);
  SoundBtn->GetNode().At("Image").SetActive(!SetDate::GetDate().isSound);
}

void GameScense_Setting::Toggle() {
  isShowMenu_ = !isShowMenu_;
  SetUI(isShowMenu_);
  UpdateUI();
}

void GameScense_Setting::SwitchMusic() const {
  const bool isOn = !SetDate::GetDate().isMusic;
  SetDate::SetTog(ToggleType::MusicTog, isOn);
  isOn ? MusicManager::Instance().PlayMusic("main_restaurant_bgm") : Audio().StopMusic();
  UpdateUI();
}

void GameScense_Setting::SwitchSound() const {
  SetDate::SetTog(ToggleType::SoundTog, !SetDate::GetDate().isSound);
  UpdateUI();
}

void GameScense_Setting::AskToLeave() const {
  Log("点击退出");
  MainGameMgr::Instance().ShowMainGameUI();
  const Ref<Gamepanel_exit> question = UIManager::Instance().ShowPopUp<Gamepanel_exit>();
  // Closing and continuing do the same: the question goes, and the menu button is pressed in code,
  // which folds in the menu that was out when the question came up. The button is held by a Ref
  // and tested, as the question can outlast the menu.
  question->mCallback_close = question->mCallback_Continue = [question, menuButton = SettingBtn] {
    question->Hide();
    if (menuButton) menuButton->Invoke();
  };
  question->mCallback_text = [question] {
    question->Hide();
    GameControlMgr::Instance().ExitGame();
    UmengDisMgr::Instance().CountOnPeoples("xc_return", KorvaneManager::Instance().lastSelectedLevel);
  };
}

void GameScense_Setting::DismissLeaveQuestion() {
  const auto* question = UIManager::Instance().GetBase<Gamepanel_exit>();
  // Runs the question's own close callback, so the menu folds in along with it. With no question
  // on screen, nothing happens.
  if (question && question->IsShowing()) RunAction(question->mCallback_close);
}

}  // namespace simmer
