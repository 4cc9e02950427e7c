/*
 * Types a guide line over the level board and holds back board taps meanwhile, through a ban that
 * Awake registers with the scene and that reads `isBanClick_`. Show starts the typing routine,
 * whose end decides between waiting for a tap and letting taps through.
 */
#include "screens/guide/PlayGuidePanel.h"

#include "board/GameScene.h"
#include "foundation/IDebug.h"
#include "foundation/MonoSingleton.h"
#include "foundation/util/ActiveExtension.h"
#include "screens/guide/Typewriter.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(PlayGuidePanel);

PlayGuidePanel& PlayGuidePanel::Instance() { return *InstanceOf<PlayGuidePanel>(); }

void PlayGuidePanel::Awake() {
  InstanceOf<PlayGuidePanel>() = this;
  GameScene::Instance().taps.bans.emplace_back([this] { return isBanClick_; });
  AddOverrideListen(*ClickArea, [this] {
    if (!isCanClickBtn_) return;
    Hide();
    // The callback is taken out of the member before it runs, so it may call Show with a new one
    // without losing it.
    RunAction(std::exchange(onComplete_, {}));
  });
  defaultPosition_ = DirArea->AnchoredPosition();
  Hide();
}

void PlayGuidePanel::Show(std::string dir1, std::string dir2, Action onComplete) {
  IDebug::LogError(fmt::format(">>>>>{}-{}", dir1, dir2));
  onComplete_ = std::move(onComplete);
  isBanClick_ = true;
  isCanClickBtn_ = false;
  ClickArea->passThrough = dir2.empty();
  Dir2->SetText("");
  Line->SetActive(false);
  ShowCanvasGroup(&GetNode());
  // An earlier line may still be typing into the same label.
  StopRoutines();
  StartRoutine(Type(std::move(dir1), std::move(dir2)));
}

void PlayGuidePanel::Hide() {
  StopRoutines();
  HideCanvasGroup(&GetNode());
  isBanClick_ = isCanClickBtn_ = false;
  DirArea->SetAnchoredPosition(defaultPosition_);
}

Routine PlayGuidePanel::Type(std::string text, std::string hint) {
  co_await TypeOut(Dir1, std::move(text));
  isBanClick_ = isCanClickBtn_ = !hint.empty();
  Line->SetActive(!hint.empty());
  Dir2->SetText(std::move(hint));
}

}  // namespace simmer
