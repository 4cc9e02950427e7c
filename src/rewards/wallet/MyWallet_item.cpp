/*
 * Draws one tier's button and links it to the wallet's shared selection. A tap stores the button
 * in BeClickBtn, and each button listens there, so the former choice redraws itself along with the
 * new one. ClickTX hands the amount to WalletWithdrawal.
 */
#include "rewards/wallet/MyWallet_item.h"

#include "engine/data/Numbers.h"
#include "rewards/wallet/MyWallet.h"
#include "rewards/wallet/MywallMgr.h"
#include "rewards/wallet/MywalletDataMgr.h"

namespace simmer {

namespace {

void ShowIf(bool shows, Node& state) { shows ? ShowCanvasGroup(&state) : HideCanvasGroup(&state); }

}  // namespace

SIMMER_COMPONENT(MyWallet_item);

void MyWallet_item::Start() {
  AddOverrideListen(*ClickBtn, [this] {
    // A used-up tier can't be selected by a tap.
    if (MywallMgr::Instance().HasUses(Rmb)) MyWallet::BeClickBtn().Set(this);
  });
  MyWallet::BeClickBtn().Subscribe(*this, [this](const auto&) { RefreshUI(); });
}

void MyWallet_item::SetInfo(float rmb, int id) {
  Rmb = rmb;
  ID = id;
  RefreshUI();
}

void MyWallet_item::RefreshUI() {
  for (const Ref<Text>& text : RmbValue) text->SetText(Shortest(Rmb));
  const auto tier = MywalletDataMgr::Instance().GetInfo(Rmb);
  // An amount without a stored tier gets its text but leaves the state nodes as they are.
  if (!tier) return;

  const bool hasUses = tier->Remains > 0;
  const bool isSelected = MyWallet::BeClickBtn().Get() == Ref<MyWallet_item>(this);
  // Exactly one of Ban, Changed and NoChanged is shown: a selected tier with no uses left gets
  // Ban, not Changed.
  ShowIf(!hasUses, *Ban);
  ShowIf(hasUses && isSelected, *Changed);
  ShowIf(hasUses && !isSelected, *NoChanged);
  ShowIf(hasUses && tier->IsNewer, *Newericon);
}

void MyWallet_item::ClickTX(WalletWithdrawal::Report callstate) const {
  WalletWithdrawal::Instance().Attempt(Rmb, std::move(callstate));
}

}  // namespace simmer
