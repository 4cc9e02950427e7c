#pragma once

#include "rewards/wallet/MyWallet_item.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The wallet screen of the level mode: the balance, the tiers, and the way to withdraw one.
class MyWallet : public UIBase {
 public:
  /// The selected tier, if any.
  static Observable<Ref<MyWallet_item>>& BeClickBtn();

  void Show() override;
  void Hide() override;

  Ref<Image> AvatarIcon, SchdumeImage;
  Ref<Text> ID, RmbInfo, SchduleText, ChangeRmb, ConditionDir, MyRmb;
  Ref<Button> Closebtn, YHXYBtn, YSZCBtn, TXJLBtn, TXBtn;
  Ref<Node> FrameItem, TXSM;
  SIMMER_BIND(UIBase, AvatarIcon, ID, RmbInfo, Closebtn, YHXYBtn, YSZCBtn, TXJLBtn, TXBtn, FrameItem,
              SchduleText, SchdumeImage, ChangeRmb, ConditionDir, MyRmb, TXSM)

 private:
  void Start() override;
  void BuildTiers();
  void SelectTarget();
  void ExplainSelection();
  void SetDir(bool isShow, float nowvalue, float targetvalue);
  void Withdraw();

  std::vector<Ref<MyWallet_item>> mlist_wall;
};

}  // namespace simmer
