#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Reports a lost level, and offers to replay or leave it.
class Gamepanel_faild : public UIBase {
 public:
  void Show() override;
  void AddListenToBtn(Action clickClose, Action clickVideo, Action clickReplay);

  /// The layout has no button for this one.
  virtual void VidebBtn_Button_Logic();
  virtual void exitBtn_Button_Logic();
  virtual void ReplayBtn_Button_Logic();

  Ref<Button> ReplayBtn_Button, exitBtn_Button;

  SIMMER_BIND(UIBase, ReplayBtn_Button, exitBtn_Button)

 private:
  void Start() override;

  Action mCallback_close, mCallback_video, mCallback_replay;
};

}  // namespace simmer
