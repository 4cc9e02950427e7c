#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Welcomes the player back with a gift of food.
class OutLinePanel : public UIBase {
 public:
  /// An empty description keeps the panel's own.
  void SetInfo(int addfoods, const std::string& dirs = {});
  void AddListen(Action close, Action video, Action get);

  Ref<Text> describe_Text, Foods_Text;
  Ref<Button> Getbtn_Button, VideoBtn_Button, exitBtn_Button;
  SIMMER_BIND(UIBase, describe_Text, Foods_Text, Getbtn_Button, VideoBtn_Button, exitBtn_Button)

 protected:
  virtual void Getbtn_Button_Logic();
  virtual void VideoBtn_Button_Logic();
  virtual void exitBtn_Button_Logic();

 private:
  void Start() override;

  Action mcallback_get, mcallback_Video, mcallback_exit;
};

}  // namespace simmer
