#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A surprise red envelope; the opener decides what taking or withdrawing it does.
class SurprisedPanel : public UIBase {
 public:
  void SetInfo(std::string mdir, float reds, std::vector<float> changelist);
  void AddListenToBtn(Action mClickClsoe, Action mClickGet, Action mClickWithdraw);

  std::vector<float> mList_info;
  Ref<Button> CloseBtn;
  Ref<Button> GetBtn;
  Ref<Button> WithdrawBtn;
  Ref<Text> RewardReds;
  Ref<Text> Dir;
  SIMMER_BIND(UIBase, CloseBtn, GetBtn, WithdrawBtn, RewardReds, Dir)

 private:
  void Start() override;

  Action mCallbackClose;
  Action mCallbackGet;
  Action mCallbackWithdraw;
};

}  // namespace simmer
