#pragma once

#include "engine/Widgets.h"
#include "level/props/PropType.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers more of a prop for a video.
class GetPropPanel : public UIBase {
 public:
  void ShowPropType(PropType type);
  void AddListenToBtn(Action clickClose, Action clickvideo);

  virtual void CloseBtn_Button_Logic();
  virtual void VideoBtn_Button_Logic();

  Ref<Button> CloseBtn, VideoBtn;
  Ref<Text> title, Dir, amountText, usageText;
  Ref<Image> icon;
  /// A sprite for each PropType.
  std::vector<std::string> pictures;

  SIMMER_BIND(UIBase, CloseBtn, VideoBtn, title, Dir, amountText, usageText, icon, pictures)

 private:
  void Start() override;

  Action mCallback_close, mCallback_video;
};

}  // namespace simmer
