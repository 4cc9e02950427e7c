/*
 * Binds a level badge to the player's level, experience and picture. Experience is turned into a
 * fraction by GetLvSchdule, and the bar slides to it. FollowAvatar works on whatever image it is
 * given and also serves the wallet screen.
 */
#include "rewards/wallet/AvatarIcon.h"

#include "bridge/wechat/WeChatContral.h"
#include "engine/core/Log.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/wallet/Progress.h"
#include "screens/settings/SetPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/SetDate.h"

namespace simmer {

SIMMER_COMPONENT(AvatarIcon);

void AvatarIcon::Start() {
  AddOverrideListen(*ClickBtn, [] { UIManager::Instance().ShowPopUp<SetPanel>(); });
  FollowAvatar(*icon);

  LevelInfoMgr& player = LevelInfoMgr::Instance();
  player.PlayerLv.Subscribe(*this, [this](int level) { Lvinfo->SetText("Lv.{}", level); });
  SchduleValue->fillAmount = 0;
  player.PlayerEX.Subscribe(*this, [this, &player](int experience) {
    constexpr float kSecondsToFill = 2;
    const float fraction = player.GetLvSchdule(experience);
    // The duration grows with the fraction: a move to 0.25 takes half a second, whatever the fill
    // was before.
    TweenFill(*SchduleValue, fraction, fraction * kSecondsToFill).Eased(Ease::Linear);
  });
}

void FollowAvatar(Image& image) {
  WeChatContral::Instance().UserUrl.Subscribe(image, [&image](const std::string& url) {
    // Without an address the image keeps what it shows.
    if (url.empty()) return;
    Picture::Download(image, url, [&image](const Picture& avatar) {
      WriteLog("加载头像成功");
      image.SetSprite(avatar.ToSprite());
    });
  });
  if (const Sprite* saved = SetDate::GetDate().icon.ToSprite()) image.SetSprite(saved);
}

}  // namespace simmer
