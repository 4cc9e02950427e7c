#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The music and sound switches, who the player is, and the links to the legal pages.
class SetPanel : public UIBase {
 public:
  void Show() override;
  void ShowWeiChatInfo();
  void MusicTogClick(bool isOn);
  void SoundTogClick(bool isOn);

  Ref<Toggle> MusicTog, SoundTog;
  Ref<Text> Playername, PlayerID, PlayerLv;
  Ref<Image> AvatarIcon, AvatarSchdule;
  Ref<Button> YHXYBtn, YSZCBtn, Closebtn;
  SIMMER_BIND(UIBase, MusicTog, SoundTog, Playername, PlayerID, PlayerLv, AvatarIcon, AvatarSchdule, YHXYBtn,
              YSZCBtn, Closebtn)

 private:
  void Start() override;
  void WatchIdentity();
  void WatchLevel();
};

}  // namespace simmer
