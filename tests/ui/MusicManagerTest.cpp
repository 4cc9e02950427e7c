/*
 * Checks that each saved switch holds back its own kind of sound, and that a looping scene sound
 * ends when the music flag goes off.
 */
#include "engine/scene/Stage.h"
#include "support/ServicesTest.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SetDate.h"

namespace simmer {

class MusicManagerTest : public ServicesTest {
 protected:
  MusicManagerTest() {
    for (const char* cue : {"main_restaurant_bgm", "steam"})
      content.Write(fmt::format("sound/{}.ogg", cue), "");
  }
};

TEST_F(MusicManagerTest, EachSavedSwitchSilencesItsOwnKind) {
  SetDate::SetTog(ToggleType::SoundTog, false);
  SetDate::SetWeiChatIcon({"\x89PNG"});
  SetDate::SetWeiChatIcon({});
  Launch();
  MusicManager::Instance().PlaySFX("btn_sfx");
  MusicManager::Instance().PlayMusic("main_restaurant_bgm");
  // The switch goes off with a track already started, so the recorded name must stay that of the
  // first track.
  SetDate::SetTog(ToggleType::MusicTog, false);
  MusicManager::Instance().PlayMusic("sailing_time_bgm");
  EXPECT_EQ(audio.sounds, Texts{});
  EXPECT_EQ(audio.music, "main_restaurant_bgm");
  EXPECT_NE(SetDate::GetDate().icon.ToSprite(), nullptr);
}

TEST_F(MusicManagerTest, ASceneLoopFollowsTheMusicSwitch) {
  content.Write("prefabs/Loop.xml", R"(<prefab name="Loop" component="GameBgMusicControl" mAudio="steam"/>)");
  Instantiate("Loop");
  EXPECT_TRUE(audio.loops.contains("steam"));
  // Writing the field directly bypasses SetTog, so the loop must notice the change by itself
  // within the wait.
  SetDate::GetDate().isMusic = false;
  Wait(0.15);
  EXPECT_TRUE(audio.loops.empty());
}

}  // namespace simmer
