#pragma once

#include "level/panels/GoalItems.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The goals intro: it slides in over a new level, shows what to collect, slides out and destroys itself.
class Gamepanel_target : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  /// Fills the intro and runs it; `Oncomplete` follows when it has gone. `onLeaving` comes as it starts to
  /// leave, for a cover that follows it to show under it as it fades, so that the bare level shows at no
  /// moment between the two.
  void TargetSetting(int level, Action Oncomplete, Action onLeaving = {});

  Ref<Node> Main;
  Ref<GoalItems> goals;
  /// The height of `Main` while it is out of view.
  float hidePos = 1000;

  SIMMER_BIND(UIBase, Main, goals, hidePos)

 private:
  Routine Slide(Action onComplete, Action onLeaving);
};

}  // namespace simmer
