#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The sign-in streak that stands between the player and the red-coin tier.
class WDSiginUI : public UIBase {
 public:
  /// `video` runs after each sign-in video.
  void OnShow(float reward, Action video);
  void UpdateUi();
  /// Shows the tier as booked.
  void ShowGet();
  void OnVideo();

  Ref<Button> btnClose, btnVideo;
  Ref<Text> txtReward, txtDayPro, txtDay, txtVideoPro, txtVideo;
  Ref<Node> txtGet, sigin;
  SIMMER_BIND(UIBase, btnClose, btnVideo, txtReward, txtDayPro, txtDay, txtVideoPro, txtVideo, txtGet, sigin)

 private:
  void Start() override;

  Action videoEnd;
};

}  // namespace simmer
