#pragma once

#include "engine/Widgets.h"
#include "rewards/dish_event/GameSchduleMgr.h"
#include "ui/controls/SliderControl.h"

namespace simmer {

/// The body of the dish event's dialog: the overall bar, the pool line and a row for each dish.
class MGameSchdulePanel : public Component {
 public:
  void RefreshUI();
  virtual void SetOtherInfo(Node& row, const GameSchdule::Info& info);
  virtual void CloseBtnLogic();

  /// The head count of the pool line; drawn by chance while none is stored.
  static int GuafenPeoples();
  static void SetGuafenPeoples(int count);

  Ref<SliderControl> MSliderControl;
  /// The template of the rows, and itself the first.
  Ref<Node> Item;
  Ref<Node> Content;
  Ref<Button> CloseBtn;
  Ref<Text> GuafenDir;
  SIMMER_BIND(Component, MSliderControl, Item, Content, CloseBtn, GuafenDir)

 private:
  void Awake() override { InitList(); }
  void Start() override;
  void InitList();
  void GuafenInfo();
  void RefreshGuafeninfo();

  /// By dish.
  OrderedMap<int, Ref<Node>> mlist;
};

}  // namespace simmer
