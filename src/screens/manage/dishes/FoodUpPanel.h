#pragma once

#include "restaurant/dishes/FoodLookInfo.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The upgrade dialog of a dish on the menu: this level beside the next.
class FoodUpPanel : public UIBase {
 public:
  /// The dish shown; 0 while the dialog is closed.
  static int mID();
  static void SetWillShowID(int id);
  static void Open(int id);

  void Show() override;
  void Hide() override;
  void UpdateUI();

  Ref<Button> CloseBtn, UpBtn;
  Ref<Text> Name, Dir, Nowlv_price, NowLv_Renqi, NextLv_Price, NextLv_renqi, lockText, useFood;
  Ref<Image> Icon;
  Ref<Node> NextLvArea, MaxTip, LockArea, cheer;
  std::vector<Ref<Node>> RenqiInfos, levelStars;
  SIMMER_BIND(UIBase, CloseBtn, UpBtn, Name, Dir, Nowlv_price, NowLv_Renqi, NextLv_Price, NextLv_renqi,
              lockText, useFood, Icon, NextLvArea, MaxTip, LockArea, cheer, RenqiInfos, levelStars)

 private:
  void Start() override;
  void Upgrade();
  void SetBaseInfo(FoodLookInfo& dish);
  void SetNowLvInfo(const FoodLookInfo& dish);
  void SetNextLvInfo(const FoodLookInfo& dish);
  void SetBtnState(const FoodLookInfo& dish);
  void SetNextUpCoin(const FoodLookInfo& dish);
  void SetLockArea(const FoodLookInfo& dish);
};

}  // namespace simmer
