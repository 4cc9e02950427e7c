#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The level's menu: a button that folds out the music, sound and exit buttons. Board taps wait meanwhile.
class GameScense_Setting : public Component {
 public:
  /// Takes back the question whether to leave, if it is up, and folds the menu in.
  static void DismissLeaveQuestion();

  void SetUI(bool isShow);
  /// Redraws the two "off" marks.
  void UpdateUI() const;

  Ref<Button> SettingBtn, MusicBtn, SoundBtn, ExitBtn;
  Ref<Node> Mask, ShowButtons;
  /// The heights of `ShowButtons`, folded out and folded in.
  Vec2 ShowButtonsPos{60, 400};

  SIMMER_BIND(Component, SettingBtn, MusicBtn, SoundBtn, ExitBtn, Mask, ShowButtons, ShowButtonsPos)

 private:
  void Start() override;
  void Toggle();
  void SwitchMusic() const;
  void SwitchSound() const;
  void AskToLeave() const;

  bool isShowMenu_ = false;
};

}  // namespace simmer
