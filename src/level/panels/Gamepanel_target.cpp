/*
 * Reports the start of a level, then runs the goals intro as one timed routine. Show puts the
 * content out of view, and TargetSetting fills it and starts the slide, so Show has to come first.
 * Hide also destroys the panel, so each intro needs a new one.
 */
#include "level/panels/Gamepanel_target.h"

#include "board/kit/FileUtils.h"
#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/core/Log.h"
#include "foundation/util/ActiveExtension.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_target);

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kSecondsUntilExit = 1;
constexpr float kExitSeconds = 0.5f;

}  // namespace

void Gamepanel_target::Show() {
  const int level = KorvaneManager::Instance().lastSelectedLevel;
  UmengDisMgr::Instance().CountOnPeoples("level_startp", level);
  UmengDisMgr::Instance().CountOnNumber("level_startu", level);
  // Set before the panel shows, so that the content does not flash at its resting place.
  Main->SetAnchoredPosition({0, hidePos});
  UIBase::Show();
}

void Gamepanel_target::Hide() {
  UIBase::Hide();
  UIManager::Instance().Destroy<Gamepanel_target>();
}

void Gamepanel_target::TargetSetting(int level, Action Oncomplete, Action onLeaving) {
  for (const BlockType kind : goals->Show(FileUtils::LoadLevel(level))) Log(".....{}", KindName(kind));
  // Ends a slide still under way, so that two routines never move the same content.
  StopRoutines();
  StartRoutine(Slide(std::move(Oncomplete), std::move(onLeaving)));
}

// The slide in takes 0.4 of the first second. `onLeaving` runs at 1 second, as the slide out and
// the slightly longer fade begin together, and `onComplete` at 1.5 seconds, after the panel is
// hidden.
Routine Gamepanel_target::Slide(Action onComplete, Action onLeaving) {
  tween::MoveAnchored(*Main, {}, kSlideSeconds).Eased(Ease::OutBack);
  co_await Seconds(kSecondsUntilExit);
  RunAction(onLeaving);
  tween::MoveAnchored(*Main, {0, hidePos}, kSlideSeconds).Eased(Ease::InBack);
  tween::Fade(GetNode(), 0, kExitSeconds).Eased(Ease::InQuart);
  co_await Seconds(kExitSeconds);
  Hide();
  RunAction(onComplete);
}

}  // namespace simmer
