/*
 * Works the settings panel from the main screen: the music and sound switches, the player's name
 * and the links to the two web pages. The switches are checked in both directions, from the panel
 * to the stored settings and from the settings back to the panel.
 */
#include "bridge/Bridge.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/net/WebBrowser.h"
#include "screens/main/MainScreenTest.h"
#include "ui/sound/SetDate.h"

namespace simmer {
namespace {

class SetPanelTest : public MainScreenTest {};

TEST_F(SetPanelTest, TheSwitchesActAtOnceAndAreRemembered) {
  OpenRestaurant();
  // Both switches start on, so these taps turn them off.
  Run("tap iconBtn\nuntil SetPanel\nexpect false in visible YHXYBtn\ntap MusicTog\ntap SoundTog");
  EXPECT_EQ(game.audio.music, "");

  Relaunch();
  // The sound switch comes back as it was saved, and the music starts again as soon as it is
  // switched on.
  Run("until MainPanel\ntap iconBtn\nuntil SetPanel\nexpect true in visible SoundTog/Off\ntap MusicTog");
  EXPECT_EQ(game.audio.music, "main_restaurant_bgm");
  EXPECT_FALSE(SetDate::GetDate().isSound);
}

TEST_F(SetPanelTest, TheSwitchesShowWhatAnotherScreenHasSetMeanwhile) {
  OpenRestaurant();
  // The panel has been open once before the setting changes, so the second opening must read it
  // afresh.
  Run("tap iconBtn\nuntil SetPanel\ntap SetPanel/Closebtn\nwait 0.5");
  SetDate::SetTog(ToggleType::MusicTog, false);
  Run("tap iconBtn\nuntil SetPanel\nexpect true in visible MusicTog/Off\ntap MusicTog");
  EXPECT_TRUE(SetDate::GetDate().isMusic);
}

TEST_F(SetPanelTest, ThePlayersLineCarriesTheWeChatNameAsItIs) {
  OpenRestaurant();
  Run("tap iconBtn\nuntil SetPanel");
  EXPECT_EQ(TextOf("SetPanel/Playername"), "玩家 : ");
  // Set while the panel is open, so the line has to follow the change without a new opening.
  WeChatContral::Instance().UserName.Set("阿福");
  EXPECT_EQ(TextOf("SetPanel/Playername"), "玩家 : 阿福");
}

TEST_F(SetPanelTest, TheLinksOpenTheirPagesWithoutAnAdvertisementOnReturn) {
  game.options.settings.webHost = "https://example.com";
  OpenRestaurant();
  std::vector<std::string> pages;
  WebBrowser::Instance().OnOpen.Subscribe(App::Current(),
                                          [&](const std::string& url) { pages.push_back(url); });
  // Pausing and resuming plays the trip to the browser and back; the two seconds give an
  // advertisement time to appear.
  Run("tap iconBtn\nuntil SetPanel\ntap YHXYBtn\ntap YSZCBtn\npause\nresume\nwait 2");
  EXPECT_THAT(pages, testing::ElementsAre("https://example.com/company-user.html",
                                          "https://example.com/company-privacyy.html"));
  EXPECT_EQ(Run("panels"), R"(["MainPanel","SetPanel"])");
}

}  // namespace

}  // namespace simmer
