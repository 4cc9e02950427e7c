#pragma once

#include "board/rules/Kinds.h"
#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers more moves or time for a video when a level's limit has run out.
class Gamepanel_noStep : public UIBase {
 public:
  void Show() override;
  void SetOffer(LimitType kind, int amount);
  void AddListenToBtn(Action clickClose, Action clickVideo);

  virtual void okBtn_Button_Logic();
  virtual void exitBtn_Button_Logic();

  Ref<Button> okBtn_Button, exitBtn_Button;
  Ref<Text> Title, amountText, offerText;
  Ref<Node> movesPicture, timePicture;

  SIMMER_BIND(UIBase, okBtn_Button, exitBtn_Button, Title, amountText, offerText, movesPicture, timePicture)

 private:
  void Start() override;

  Action mCallback_close, mCallback_video;
};

}  // namespace simmer
