#pragma once

#include "engine/Widgets.h"
#include "rewards/newcomer/LlimitHbManager.h"

namespace simmer {

/// A row of the new-player panel.
class NewpeopleItem : public Component {
 public:
  void RefrishUi(LimitTaskInfos task);
  /// Redraws the row if its task has moved on.
  void CheckIsRefrish();
  void CompleteTask();

  Ref<Text> describe, fillText1;
  Ref<Button> noGetBtn, canGetBtn, gotBtn;
  Ref<Image> fillPro;
  /// One for each LimitTaskType.
  std::vector<Ref<Node>> kindIcons;
  SIMMER_BIND(Component, describe, fillText1, noGetBtn, canGetBtn, gotBtn, fillPro, kindIcons)

 private:
  void Start() override;

  LimitTaskInfos info;
};

}  // namespace simmer
