#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Offers to add double earnings to a hot sale that is about to start.
class TipsPanel : public UIBase {
 public:
  void Refresh() override;
  void SetInfo(std::string dir) { describe->SetText(std::move(dir)); }
  void AddListenToBtn(Action clickClose, Action clickVideo, Action clickNo);
  void GetHotSell();
  void NoGetHotSell() { StartHotSale(mCallback_No); }

  Ref<Button> exitBtn;
  Ref<Button> okBtn;
  Ref<Button> noBtn;
  Ref<Text> describe;
  SIMMER_BIND(UIBase, exitBtn, okBtn, noBtn, describe)

 private:
  void Start() override;
  void StartHotSale(const Action& then);

  Action mCallback_close;
  Action mCallback_Video;
  Action mCallback_No;
  bool saleStarted_ = false;
};

}  // namespace simmer
