#pragma once

#include "engine/ui/InputField.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The form for a delivery address, which is stored as typed and sent nowhere.
class UserAddressUI : public UIBase {
 public:
  void UpdateUI();
  void OnSave();
  void OnClose() { Hide(); }

  Ref<Button> btnClose, btnSave;
  Ref<InputField> userName, phone, address;
  SIMMER_BIND(UIBase, btnClose, btnSave, userName, phone, address)

 private:
  void Start() override;
};

}  // namespace simmer
