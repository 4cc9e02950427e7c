#pragma once

#include "rewards/dish_event/MGameSchdulePanel.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The dish event's dialog; its body is a component beside it.
class GameSchdulePanel : public UIBase {
 public:
  void Show() override;

  Ref<MGameSchdulePanel> mGameSchdulePanel;
  Ref<Text> RemainTime;
  SIMMER_BIND(UIBase, mGameSchdulePanel, RemainTime)
};

}  // namespace simmer
