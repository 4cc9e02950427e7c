#pragma once

#include "level/panels/GoalItems.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The restaurant's way into a level. It starts the level as soon as it is filled, and stays only to say that
/// popularity is lacking.
class Gamepanel_start : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void SetInfo(int level);

  Ref<Button> CloseBnt, StartGameBtn;
  Ref<Text> lv;
  /// Its parent is the popularity line.
  Ref<Text> NeedRenqi;
  Ref<GoalItems> goals;

  SIMMER_BIND(UIBase, CloseBnt, StartGameBtn, lv, NeedRenqi, goals)

 private:
  void Awake() override;
  /// Shows what the level needs, and answers whether the player has it.
  bool CheckPopularity();
  void OnStart();
  void mEnterGame();

  int level_ = 1;
  bool isCanEnter_ = false;
};

}  // namespace simmer
