#pragma once

#include "restaurant/dishes/FoodLookInfo.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The research dialog of a dish: its conditions, its price, and then its countdown.
class FoodDetailsPanel : public UIBase {
 public:
  /// Chooses the dish of the next opening.
  static void SetpanelInfo(const FoodLookInfo& info);
  static FoodLookInfo& mShowingInfo();
  static void Open(const FoodLookInfo& info);

  void Show() override;
  void Hide() override;
  void UpdaterUI();
  void ButtonState();
  void SetConditionState(Node& row, bool isShowThis, bool isShowLight) const;
  void SetTextColor(Text& text, bool isArrive) const;

  /// Tells `update` the seconds left to the dish shown now, at once and then every second. It stays with that
  /// dish, and goes on while the dialog is closed.
  void RestartDownTime(int remainTime, const std::function<void(int)>& update);
  void StopDownTime() { mDowmTiemObser.Stop(); }

  Ref<Text> Name, Dir, Price, ChushiLv, Renqis, RewardRenqis, Foods, LackCoins, mDownTimeText;
  Ref<Image> ShowIcon;
  Ref<Node> NeedCoins, NeedChushiLv, NeedRenqi, NeedFoods, RewardRenqi, mLackArea;
  Ref<Button> CloseBtn, UnlockBtn, Video_AddSpeed, UpBtn;
  SIMMER_BIND(UIBase, Name, Dir, Price, ChushiLv, Renqis, RewardRenqis, Foods, LackCoins, mDownTimeText,
              ShowIcon, NeedCoins, NeedChushiLv, NeedRenqi, NeedFoods, RewardRenqi, mLackArea, CloseBtn,
              UnlockBtn, Video_AddSpeed, UpBtn)

 private:
  void Awake() override;
  void Start() override;
  void ShowShortfall();
  void Research();
  void SpeedUp();
  void CountDown(int id, int seconds);
  void PresentFinished(int id);

  Color ArriveColor;
  Job mDowmTiemObser;
  int countedDish_ = 0;
};

}  // namespace simmer
