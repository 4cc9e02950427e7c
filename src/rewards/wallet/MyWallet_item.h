#pragma once

#include "engine/Widgets.h"
#include "rewards/wallet/WalletWithdrawal.h"

namespace simmer {

/// The button of one tier on the wallet screen.
class MyWallet_item : public Component {
 public:
  void SetInfo(float rmb, int id);
  void RefreshUI();
  void ClickTX(WalletWithdrawal::Report callstate) const;

  int ID = 0;
  float Rmb = 0;

  std::vector<Ref<Text>> RmbValue;
  Ref<Node> Ban, NoChanged, Changed, Newericon;
  Ref<Button> ClickBtn;
  SIMMER_BIND(Component, RmbValue, Ban, NoChanged, Changed, Newericon, ClickBtn)

 private:
  void Start() override;
};

}  // namespace simmer
