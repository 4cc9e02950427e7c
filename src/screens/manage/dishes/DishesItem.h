#pragma once

#include "engine/Widgets.h"
#include "restaurant/dishes/FoodLookInfo.h"

namespace simmer {

/// One dish in the list.
class DishesItem : public Component {
 public:
  static constexpr float IconScale = 1.75f;

  void RefrishUi(FoodLookInfo& dish);
  void CheckRefrishUi();
  /// Opens the upgrade dialog of a dish on the menu, and the research dialog of any other.
  void GetDishes();
  bool CanUnLock() const;

  FoodLookInfo* info = nullptr;

  Ref<Text> tileName, stateText, price, levelText, upGradeText;
  Ref<Image> icon;
  Ref<Button> GetBtn, priceBtn, upGradeBtn;
  Ref<Node> levelBg, blackMask;
  SIMMER_BIND(Component, tileName, stateText, price, levelText, upGradeText, icon, GetBtn, priceBtn,
              upGradeBtn, levelBg, blackMask)

 private:
  void Start() override;
};

}  // namespace simmer
