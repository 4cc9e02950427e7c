/*
 * Shows how many attractions remain today and spends one per press of the get button.
 * AttractSystem holds the count, so the texts are redrawn from it on Show and after each use.
 */
#include "screens/dialogs/CustomerPanel.h"

#include "people/customers/CharacterManager.h"
#include "restaurant/inflow/AttractSystem.h"

namespace simmer {
namespace {

// Goes into the text only; changing it here does not change how many customers come.
constexpr int kCustomers = 15;

}  // namespace

SIMMER_COMPONENT(CustomerPanel);

void CustomerPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
  AddOverrideListen(*getBtn, [this] { GetCustomer(); });
}

void CustomerPanel::Show() {
  RefrishUi();
  UIBase::Show();
}

void CustomerPanel::RefrishUi() {
  const int remains = AttractSystem::Instance().GetAttractInfo.dayRemains;
  describe->SetText("招揽{}顾客进入餐厅", kCustomers);
  lastTime->SetText(remains > 0 ? fmt::format("今日剩余:{}", remains) : "今日次数已达上限");
  getBtn->SetInteractable(remains > 0);
}

void CustomerPanel::GetCustomer() {
  // The charge is taken first; if that fails, nobody is called in.
  if (!AttractSystem::Instance().ExpendDayRemains(1)) return;
  CharacterManager::Instance().GetCustomer();
  RefrishUi();
}

}  // namespace simmer
