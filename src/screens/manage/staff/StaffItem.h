/*
 * Declares a list row that holds the widgets of a role and remembers which record it was drawn
 * from.
 */
#pragma once

#include "engine/Widgets.h"
#include "restaurant/staff/LaborerInfo.h"

namespace simmer {

/// One staff role in the list.
class StaffItem : public Component {
 public:
  void Init();
  void RefrishUi(LaborerInfo& role);
  void CheckRefrishUi();
  /// Opens the role's dialog.
  void UpGrade();

  // Not owned. Null until the first RefrishUi, so draw the row before refreshing or clicking it.
  LaborerInfo* info = nullptr;

  Ref<Text> titleName, price, level, describe;
  Ref<Button> getBtn;
  Ref<Image> Icon, levelBar;
  Ref<Node> stateText, fullLevelText, moneyImage;
  SIMMER_BIND(Component, titleName, price, level, describe, getBtn, Icon, levelBar, stateText, fullLevelText,
              moneyImage)

 private:
  void Start() override;
};

}  // namespace simmer
