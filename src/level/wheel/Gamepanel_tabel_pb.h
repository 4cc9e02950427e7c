#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The prize wheel: a free spin, then a richer one for a video. No button answers from a spin to its
/// collection.
class Gamepanel_tabel_pb : public UIBase {
 public:
  void Show() override;
  /// Runs once, when the wheel is left.
  void SetCloseBtnLogic(Action action) { closeClick_ = std::move(action); }

  Ref<Button> ClickBtn, VideoClickBtn, CloseBtn;
  /// Its children are the slots, clockwise from the top, each with a "light" and a "Label" that stays
  /// upright.
  Ref<Node> Tabel;

  SIMMER_BIND(UIBase, ClickBtn, VideoClickBtn, CloseBtn, Tabel)

 private:
  void Start() override;
  void LateUpdate() override;
  void OfferSpin(bool isFree);
  void SetSpinning(bool isSpinning);
  void StartSpin(bool isFree);
  Routine Spin(int slot, bool isFree);
  void Pay(bool isFree);
  void Leave();

  Action closeClick_;
  bool isSpinning_ = false;
  /// The free spin's own start, or the close button's arrival.
  Job timer_;
};

}  // namespace simmer
