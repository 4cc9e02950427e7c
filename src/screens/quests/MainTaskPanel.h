#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The active quest in full, with the way to it or the two ways to claim it.
class MainTaskPanel : public UIBase {
 public:
  void Setinfo(std::string title, std::string content, std::string progress, bool reached, double coins,
               double secondReward);

  virtual void GotoBtn_Button_Logic();
  virtual void GetBtn_Button_Logic();
  virtual void VideoDoubleGetBtn_Button_Logic();
  virtual void V_GetBtn_Button_Logic();

  Action mCallback_Gotobtn;
  Action mCallback_GetBtn;
  Action mCallback_VideoDoubleGetBtn;
  Action mCallback_V_GetBtn;

  Ref<Button> CloseBtn, GotoBtn_Button, GetBtn_Button, VideoDoubleGetBtn_Button, V_GetBtn_Button;
  Ref<Text> TaskInfo_Text, completeInfo_Text, Dir_Text;
  Ref<Node> CoinItem, RedItem;
  SIMMER_BIND(UIBase, CloseBtn, GotoBtn_Button, GetBtn_Button, VideoDoubleGetBtn_Button, V_GetBtn_Button,
              TaskInfo_Text, completeInfo_Text, Dir_Text, CoinItem, RedItem)

 private:
  void Start() override;
};

}  // namespace simmer
