#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The player's picture, level and experience in a level. A tap opens the settings.
class AvatarIcon : public Component {
 public:
  Ref<Button> ClickBtn;
  Ref<Text> Lvinfo;
  Ref<Image> SchduleValue, icon;
  SIMMER_BIND(Component, ClickBtn, Lvinfo, SchduleValue, icon)

 private:
  void Start() override;
};

/// Keeps the player's picture in the image: the saved one now, and WeChat's whenever it arrives.
void FollowAvatar(Image& image);

}  // namespace simmer
