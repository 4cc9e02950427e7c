/*
 * Fills the address form from the saved address when it starts, and on saving writes the fields
 * back through TwistedData and closes.
 */
#include "rewards/capsule/UserAddressUI.h"

#include "rewards/capsule/TwistedData.h"

namespace simmer {

SIMMER_COMPONENT(UserAddressUI);

void UserAddressUI::Start() {
  AddOverrideListen(*btnClose, [this] { OnClose(); });
  AddOverrideListen(*btnSave, [this] { OnSave(); });
  UpdateUI();
}

void UserAddressUI::UpdateUI() {
  const auto& stored = TwistedData::Instance().data.address;
  // Before the first save there is no address, and the fields keep their initial contents.
  if (!stored) return;
  userName->SetText(stored->name);
  phone->SetText(stored->phoneNum);
  address->SetText(stored->address);
}

void UserAddressUI::OnSave() {
  auto& machine = TwistedData::Instance();
  // Replaces all three parts at once.
  machine.data.address = {userName->GetText(), phone->GetText(), address->GetText()};
  machine.SaveData();
  OnClose();
}

}  // namespace simmer
