/*
 * Draws the sign-in stamp card and passes its buttons on to SigninPanel. Refresh has to load the
 * record first, because both the layout and the stamps call value() on it, which throws while it
 * is empty. A press of the sign button changes the record in memory, saves it and redraws the
 * stamps.
 */
#include "rewards/level_sign_in/LevelSigninDialog.h"

#include "rewards/level_sign_in/SignInManager.h"

namespace simmer {

SIMMER_COMPONENT(LevelSigninDialog);

void LevelSigninDialog::Start() {
  AddOverrideListen(*closeBtn, [this] { logic_.ClickClose(*closeBtn); });
  AddOverrideListen(*signBtn, [this] {
    logic_.ClickSignBtn(*signBtn);
    // Signing changes the record in memory alone, so without this the stamp would be lost on the
    // next load.
    SignInManager::Instance().SaveData();
    ShowStamps();
  });
}

void LevelSigninDialog::Refresh() {
  SignInManager::Instance().LoadData();
  logic_.RefreshUI(*days, *day);
  ShowStamps();
}

void LevelSigninDialog::ShowStamps() {
  SignInManager& signIn = SignInManager::Instance();
  const SignInData& record = signIn.GetData().value();
  for (const Node* cell : days->Children()) {
    const int number = cell->SiblingIndex() + 1;
    const bool isToday = number == record.SignInDays;
    cell->Get<Text>("Number").SetText("第{}天", number);
    cell->At("Today").SetActive(isToday);
    // With day 3 due, cells 1 and 2 are stamped; cell 3 joins them once today is signed.
    cell->At("Signed").SetActive(number < record.SignInDays || (isToday && record.TodayIsSignin));
  }
  signBtn->SetInteractable(!record.TodayIsSignin && !signIn.SignIsAllComplete());
}

}  // namespace simmer
