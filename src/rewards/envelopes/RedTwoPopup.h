#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// The opened envelope. It shows the red coins paid, and adds the voucher progress and the piggy bank's
/// bonus.
class RedTwoPopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  /// `voucher` is the fraction of a voucher to add, and `add` the red coins that were paid. With a `doubleCb`
  /// it offers a double for the video `id`, which that action must pay.
  void OnOpen(float voucher, float add, const std::string& id, Action closeCb, Action doubleCb);
  void OnDouble();
  void OnWD();
  void OnClose();
  /// Shows the corner's close button after a while.
  Routine DoClose();

  Ref<Text> txtHave, txtAdd, txtPro, txtPigAdd, txtMore, txt1;
  Ref<Button> btnClose, btnClose2, btnDouble, btnWD;
  Ref<Image> imgPro, imgPro2, imgCan, imgCan2;
  Ref<Node> pigAdd, effetTW, effect;
  /// How many seconds a completed voucher flies.
  float speed = 0.6f;
  Vec2 localScale{1.15f, 1.15f};
  SIMMER_BIND(UIBase, txtHave, txtAdd, txtPro, txtPigAdd, txtMore, txt1, btnClose, btnClose2, btnDouble,
              btnWD, imgPro, imgPro2, imgCan, imgCan2, pigAdd, effetTW, effect, speed, localScale)

 private:
  void Awake() override;
  void Start() override;
  void UpdateUI();
  void PayPiggyBonus();
  void CheckWD();
  void StopAnimations();
  Routine RunProgress(float from, float to);
  Routine FlyVoucher();
  Tween FillBar(float from, float to);
  void ShowProgress(float fraction);

  float reward = 0;
  std::string adid;
  Action closeCallback, doubleCallback;
  // Fractions of a voucher: held before, added now, and of that the bonus for completing one.
  float startValue = 0, addValue = 0, extraValue = 0;
  Vec2 voucherHome_, noteHome_;
};

}  // namespace simmer
