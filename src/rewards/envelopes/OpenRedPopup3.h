#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The closed envelope. Opening it pays its red coins. Most callers want RedEnvelope instead.
class OpenRedPopup3 : public UIBase {
 public:
  void Show() override;
  /// `id` is the placement of the video that opens it; with none, it opens at once.
  void OnOpen(const std::string& id, int videoRw, Action cbOpen, Action cbClose, float icereward = 0);
  void OnOpenPrss();
  void OnClose();
  /// Closes it by shrinking it into `target`.
  Routine CloseAnyse();

  Ref<Button> btnOpen, btnOpen2, btnClose, btnClose2;
  Ref<Node> defult, target;
  Ref<Text> txtType, txtNeed;
  Ref<Image> imgNeed;
  SIMMER_BIND(UIBase, btnOpen, btnOpen2, btnClose, btnClose2, defult, target, txtType, txtNeed, imgNeed)

 private:
  void Start() override;
  Routine ShowClose();
  void ShowMissingAmount();
  void Pay();

  std::string adid;
  Action openCallback, closeCallback;
  int videoReward = 0;
};

}  // namespace simmer
