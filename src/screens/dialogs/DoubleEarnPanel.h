/*
 * Declares a dialog whose texts and two button actions come from its opener, with Show and Hide
 * overridden to keep an outside flag in step.
 */
#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers a spell of double earnings for a video.
class DoubleEarnPanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  // `mtime` is in seconds. `remains` is only displayed and does not decide whether the video
  // button can be pressed.
  void SetPanel(int mtime, std::string dir, int remains);
  void AddListenToBtn(Action closeBtn, Action videoBtn);

  Ref<Button> CloseBtn_Button;
  Ref<Button> VideoBtn_Button;
  Ref<Text> Dir_Text;
  Ref<Text> Remains_Text;
  Ref<Text> Time;
  SIMMER_BIND(UIBase, CloseBtn_Button, VideoBtn_Button, Dir_Text, Remains_Text, Time)

 private:
  void Awake() override;

  Action mCallback_CloseBtn;
  Action mCallback_VideoBtn;
};

}  // namespace simmer
