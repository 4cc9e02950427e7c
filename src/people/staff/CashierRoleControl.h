#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/talk/TalkBox.h"

namespace simmer {

/// The cashier, who thanks each paying customer.
class CashierRoleControl : public MonoSingleton<CashierRoleControl> {
 public:
  void ShowTalkBox();

 private:
  void Start() override;

  Ref<TalkBox> talkBox_;
};

}  // namespace simmer
