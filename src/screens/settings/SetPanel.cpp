/*
 * Feeds the settings screen from stored settings and from live player data. Start wires the
 * switches and buttons once and subscribes to the account and level values, which then keep the
 * labels, avatar and experience ring current. Show rereads the stored values each time the panel
 * opens, since they can change elsewhere. A flipped switch goes back to SetDate, and the music
 * switch also starts or stops the track.
 */
#include "screens/settings/SetPanel.h"

#include "bridge/PBGameDataMgr.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "screens/settings/LegalLinks.h"
#include "ui/UIExtension.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SetDate.h"

namespace simmer {

SIMMER_COMPONENT(SetPanel);

// Setting the switches without notification keeps MusicTogClick from running, so opening the panel
// does not restart the music.
void SetPanel::Show() {
  ShowWeiChatInfo();
  // The level's menu flips the same settings.
  MusicTog->SetOnWithoutNotify(SetDate::GetDate().isMusic);
  SoundTog->SetOnWithoutNotify(SetDate::GetDate().isSound);
  UIBase::Show();
}

void SetPanel::Start() {
  MusicTog->AddListener([this](bool isOn) { MusicTogClick(isOn); });
  SoundTog->AddListener([this](bool isOn) { SoundTogClick(isOn); });
  BindLegalLinks(*YHXYBtn, *YSZCBtn);
  AddOverrideListen(*Closebtn, [this] { Hide(); });
  WatchIdentity();
  WatchLevel();
}

// Whatever has no stored value yet keeps what it shows: the avatar without a sprite, the name and
// id without a stored user.
void SetPanel::ShowWeiChatInfo() {
  if (const Sprite* avatar = SetDate::GetDate().icon.ToSprite()) AvatarIcon->SetSprite(avatar);
  if (const auto user = WeChatContral::StoredUser()) {
    Playername->SetText(user->name);
    PlayerID->SetText(user->userId);
  }
}

void SetPanel::WatchIdentity() {
  PlayerID->SetText("ID:{}", PBGameDataMgr::Instance().GetData().AnonymousID.value_or(""));
  WeChatContral& account = WeChatContral::Instance();
  account.UserUrl.Subscribe(*this, [this](const std::string& url) {
    if (url.empty()) return;
    Picture::Download(*this, url, [this](const Picture& avatar) {
      WriteLog("加载头像成功");
      // ShowWeiChatInfo takes the avatar from SetDate, not from this download, so the picture must
      // be handed over first.
      SetDate::SetWeiChatIcon(avatar);
      ShowWeiChatInfo();
    });
  });
  account.UserName.Subscribe(*this,
                             [this](const std::string& name) { Playername->SetText("玩家 : {}", name); });
}

void SetPanel::WatchLevel() {
  LevelInfoMgr& player = LevelInfoMgr::Instance();
  player.PlayerLv.Subscribe(*this, [this](int level) { PlayerLv->SetText("{}", level); });
  player.PlayerEX.Subscribe(*this, [this, &player](int experience) {
    constexpr float kSecondsForFullRing = 2;
    const float progress = player.GetLvSchdule(experience);
    // An earlier tween still running would write the same fillAmount and fight the new one.
    AvatarSchdule->StopTweens();
    // The duration grows with the target, not with the distance left: a progress of 0.5 takes 1
    // second from wherever the ring stands.
    tween::Value(*AvatarSchdule, AvatarSchdule->fillAmount, progress, progress * kSecondsForFullRing,
                 [this](float fill) { AvatarSchdule->fillAmount = fill; })
        .Eased(Ease::Linear);
  });
}

void SetPanel::MusicTogClick(bool isOn) {
  WriteLog(isOn ? "打开音乐" : "关闭音月");
  SetDate::SetTog(ToggleType::MusicTog, isOn);
  isOn ? MusicManager::Instance().PlayMusic("main_restaurant_bgm") : Audio().StopMusic();
}

void SetPanel::SoundTogClick(bool isOn) {
  WriteLog(isOn ? "打开音效" : "关闭音效");
  SetDate::SetTog(ToggleType::SoundTog, isOn);
}

}  // namespace simmer
