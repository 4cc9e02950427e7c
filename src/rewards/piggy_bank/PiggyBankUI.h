#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows the piggy bank's deposit and offers the day's one withdrawal.
class PiggyBankUI : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Refresh() override { OnRefresh(); }

  /// Shows the bank as it stands, with the smallest amount chosen.
  void OnRefresh();
  void OnWD();
  void OnRecord();
  void OnQuestion();
  void OnTomorrow();

  /// The chosen amount in yuan.
  std::string pitchTgl;

  Ref<Button> btnClose, btnWD, btnQuestion, btnRecord, btnTomorrow;
  /// For 0.3, 0.4 and 0.5 yuan.
  Ref<Toggle> toggle03, toggle05, toggle1;
  Ref<Text> txtCash, txtIcon;
  SIMMER_BIND(UIBase, btnClose, btnWD, btnQuestion, btnRecord, btnTomorrow, toggle03, toggle05, toggle1,
              txtCash, txtIcon)

 private:
  void Start() override;
  void OfferAmount(Toggle& toggle, std::string money);
};

}  // namespace simmer
