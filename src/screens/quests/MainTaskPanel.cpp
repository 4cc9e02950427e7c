/*
 * Shows a quest's texts, rewards and buttons as its caller passes them in, and hands button
 * presses to callbacks that the caller assigns. The panel reads no quest state itself: Setinfo
 * chooses the buttons from the reached flag alone. UI_MaintaskControl opens the popup, calls
 * Setinfo and then assigns the claim callbacks.
 */
#include "screens/quests/MainTaskPanel.h"

#include "engine/data/Numbers.h"
#include "foundation/MonoSingleton.h"
#include "foundation/text/GameUnit.h"
#include "foundation/util/ActiveExtension.h"
#include "screens/quests/UI_MaintaskControl.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(MainTaskPanel);

void MainTaskPanel::Start() {
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
  AddOverrideListen(*GotoBtn_Button, [this] { GotoBtn_Button_Logic(); });
  AddOverrideListen(*GetBtn_Button, [this] { GetBtn_Button_Logic(); });
  AddOverrideListen(*VideoDoubleGetBtn_Button, [this] { VideoDoubleGetBtn_Button_Logic(); });
  AddOverrideListen(*V_GetBtn_Button, [this] { V_GetBtn_Button_Logic(); });
}

void MainTaskPanel::Setinfo(std::string title, std::string content, std::string progress, bool reached,
                            double coins, double secondReward) {
  // Hidden in both states; the go-to button and the two claim buttons take turns.
  GetBtn_Button->SetActive(false);
  GotoBtn_Button->SetActive(!reached);
  VideoDoubleGetBtn_Button->SetActive(reached);
  V_GetBtn_Button->SetActive(reached);

  Dir_Text->SetText(std::move(title));
  TaskInfo_Text->SetText(std::move(content));
  completeInfo_Text->SetText(std::move(progress));

  // A reward of 0 hides its item, though the number is still written.
  CoinItem->SetActive(coins > 0);
  CoinItem->Get<Text>("number").SetText(GameUnit::Unit(coins, 2));
  RedItem->SetActive(secondReward > 0);
  RedItem->Get<Text>("number").SetText(Fixed(secondReward, 2));
}

void MainTaskPanel::GotoBtn_Button_Logic() {
  RunAction(mCallback_Gotobtn);
  Hide();
  // Runs after Hide, so the dialog is out of the way when the strip points at or opens the
  // destination.
  if (UI_MaintaskControl* strip = InstanceOf<UI_MaintaskControl>()) strip->SkipLogic();
}

void MainTaskPanel::GetBtn_Button_Logic() { RunAction(mCallback_GetBtn); }

void MainTaskPanel::VideoDoubleGetBtn_Button_Logic() { RunAction(mCallback_VideoDoubleGetBtn); }

void MainTaskPanel::V_GetBtn_Button_Logic() { RunAction(mCallback_V_GetBtn); }

}  // namespace simmer
