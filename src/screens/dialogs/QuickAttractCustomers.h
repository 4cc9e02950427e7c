#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers a rush of customers for a video, once the attract charges are spent.
class QuickAttractCustomers : public UIBase {
 public:
  void Show() override;
  void ClickAddListen(Action closeBtnClick, Action VideoClick);
  void SetUI();

  Ref<Button> CloseBtn_Button;
  Ref<Button> VideoBtn_Button;
  Ref<Text> Dir_Text;
  Ref<Text> Remains_Text;
  Ref<Text> Time_Text;
  Ref<Text> Peoples_Text;
  SIMMER_BIND(UIBase, CloseBtn_Button, VideoBtn_Button, Dir_Text, Remains_Text, Time_Text, Peoples_Text)

 private:
  void Awake() override;

  Action mCloseClickCallback;
  Action mVideoClickCallback;
};

}  // namespace simmer
