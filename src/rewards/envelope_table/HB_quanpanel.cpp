/*
 * Writes the voucher count and wires both buttons, running the hook before hiding so that derived
 * code still finds the panel open.
 */
#include "rewards/envelope_table/HB_quanpanel.h"

namespace simmer {

SIMMER_COMPONENT(HB_quanpanel);

void HB_quanpanel::Start() {
  AddOverrideListen(*Btn_Close_Button, [this] {
    Btn_Close_Button_Logic();
    Hide();
  });
  AddOverrideListen(*Btn_Collect_Button, [this] {
    Btn_Collect_Button_Logic();
    Hide();
  });
}

void HB_quanpanel::SetRewardValue(int value) { Reward_Text->SetText("红包券 X {}", value); }

}  // namespace simmer
