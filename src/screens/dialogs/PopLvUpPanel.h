#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Celebrates a new popularity grade and offers its coins for a video. The opener's actions close it.
class PopLvUpPanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void SetInfo(double coins, int lv);
  void AddListen(Action mCallback_videobtn, Action mcallback_getbtn);

  Ref<Button> VideoBtn;
  Ref<Button> GetBtn;
  Ref<Text> Coins;
  Ref<Text> Lv;
  SIMMER_BIND(UIBase, VideoBtn, GetBtn, Coins, Lv)

 private:
  void Start() override;
  void ReturnEffect();

  Action mCallback_video;
  Action mCallback_get;
  Ref<Node> mEffect;
};

}  // namespace simmer
