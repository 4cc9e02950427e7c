/*
 * Runs the game without a level to check that one manager keeps its state across scenes and that a
 * wrong file is reported by name.
 */
#include "board/kit/FileUtils.h"
#include "board/kit/KorvaneManager.h"
#include "engine/AppServices.h"
#include "engine/core/Error.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using BoardKit = GameTest;

TEST_F(BoardKit, TheFirstManagerSeedsMissingPreferencesAndOutlivesLaterOnes) {
  LaunchBare();
  // Stored before this test first asks for the manager, so that seeding has an existing value it
  // must leave alone.
  Prefs().SetInt("sound_enabled", 0);
  KorvaneManager::Instance().lastSelectedLevel = 7;
  // The fallback of -1 tells a missing preference from a seeded one.
  EXPECT_EQ(Prefs().GetInt("num_lives", -1), KorvaneManager::Instance().gameConfig.maxLives);
  EXPECT_EQ(Prefs().GetInt("sound_enabled"), 0);

  Scenes().Load("Stage");
  game.Frame();
  const Ref<Node> second = Make(R"(<node component="KorvaneManager"/>)");
  game.Frame();
  // The Ref turns false once its node is gone, so the later manager has been removed within a
  // frame.
  EXPECT_FALSE(second);
  EXPECT_EQ(KorvaneManager::Instance().lastSelectedLevel, 7);
}

TEST_F(BoardKit, AFileThatIsNoLevelFailsByName) {
  LaunchBare();
  EXPECT_FALSE(FileUtils::FileExists("Levels/0"));
  EXPECT_THAT([] { FileUtils::LoadJsonFile<Level>(kGameConfigurationPath); },
              testing::ThrowsMessage<EngineError>(testing::HasSubstr("game_configuration.json")));
}

}  // namespace
}  // namespace simmer
