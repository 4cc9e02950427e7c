/*
 * Checks that a level can be read and carries the player into it. `Enter` records the level,
 * raises the loading curtain and follows its stages; when the curtain has opened, `ShowIntro`
 * shows the goals, and the intro's start callback calls `StartGame` on the course. `Reenter` only
 * loads "NullGame" and does not call `Enter` itself.
 */
#include "level/entry/LevelEntry.h"

#include "board/kit/FileUtils.h"
#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "level/course/LevelCourse.h"
#include "level/mode/NullGame.h"
#include "level/mode/PBMainGameMgr.h"
#include "level/panels/Gamepanel_target.h"
#include "restaurant/MainGameMgr.h"
#include "screens/main/MainPanel.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

namespace {

constexpr float kIntroGateSeconds = 3;

}  // namespace

std::optional<Level> LevelEntry::Prepare(int level) {
  try {
    Level file = FileUtils::LoadLevel(level);
    const auto collectsBlocks = [](const auto& goal) { return goal->template As<CollectBlockGoal>(); };
    // Goals of other kinds are left out: two block goals and one of another kind give 2.
    MainGameMgr::Instance().GameTargets = static_cast<int>(std::ranges::count_if(file.goals, collectsBlocks));
    return file;
  } catch (const EngineError& error) {
    Log("{}", error.what());
    ShowPublicTip::Instance().Show("关卡加载失败");
    return std::nullopt;
  }
}

void LevelEntry::Reenter() {
  // A refusal means that a way out is already taken, and a second curtain must not be raised.
  if (!NullGame::TakeWayOut(NullGame::WayOut::IntoPlayingLevel)) return;
  UIManager::Instance().ShowPopUp<LoadingPanel>().SetLoadingInfo("NullGame");
}

void LevelEntry::Enter(int level) {
  // A gate left running by the previous entry would hold back this one's intro if the player came
  // back within three seconds.
  introGate_.Stop();
  MainGameMgr::Instance().HideMainGame();
  KorvaneManager::Instance().lastSelectedLevel = level;
  UIManager::Instance().Hide<MainPanel>();
  UIManager::Instance().ShowPopUp<LoadingPanel>().SetLoadingInfo("GameScene", [this, level](int stage) {
    UmengDisMgr::Instance().CountOnPeoples("xc_start", level);
    // The curtain opens onto the intro's dimmer, which shows in its place.
    if (stage == LoadingPanel::kLoading && !introGate_.IsRunning())
      UIManager::Instance().GetBase<LoadingPanel>()->OpensOnto(UIManager::DimmerDarkness<Gamepanel_target>());
    if (stage == LoadingPanel::kOpened) ShowIntro();
  });
}

void LevelEntry::ShowIntro() {
  if (introGate_.IsRunning()) return;
  // The timer does nothing when it ends; it counts only as long as it runs, turning away a
  // repeated report of the opened curtain.
  introGate_ = After(kIntroGateSeconds, [] {});
  // The player may leave while the intro is up, so the course is held as a `Ref` and tested before
  // the start.
  const auto start = [course = Ref(LevelCourse::Instance())] {
    if (course) course->StartGame();
  };
  const int level = KorvaneManager::Instance().lastSelectedLevel;
  // A level's first-play hint shows under the intro as it fades, and holds its shade over the level.
  UIManager::Instance().ShowPopUp<Gamepanel_target>().TargetSetting(
      level, start, [] { PBMainGameMgr::Instance().CheckPlayingGuide(); });
}

}  // namespace simmer
