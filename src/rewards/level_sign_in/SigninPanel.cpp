/*
 * Lays out one cell per row of the sign-in table and signs the day that is due. It reads the
 * record through value(), so the record must be loaded first, and it leaves saving to the caller.
 */
#include "rewards/level_sign_in/SigninPanel.h"

#include "config/GameTableExtension.h"
#include "foundation/IDebug.h"
#include "rewards/level_sign_in/SignInManager.h"
#include "rewards/level_sign_in/pebblor_signin.h"
#include "ui/panels/UIBase.h"

namespace simmer {

void SigninPanel::ClickClose(Button& button) {
  if (UIBase* panel = button.GetNode().InAncestors<UIBase>()) panel->Hide();
}

void SigninPanel::RefreshUI(Node& content, Node& item) {
  // A second call would clone all the cells again.
  if (std::exchange(mIsCreatItem, true)) return;
  mContent = &content;
  itemPreaf = &item;
  const int due = SignInManager::Instance().GetData().value().SignInDays;
  for (int place = 1; place <= std::ssize(Tables().GetList<pebblor_signin>()); ++place) {
    // The given item serves as day 1, so seven rows need six clones.
    Node& cell = place == 1 ? item : item.Clone();
    if (place == due) mNeedSignItem = &cell;
  }
}

void SigninPanel::ClickSignBtn(Button& /*button*/) {
  const SignInData& record = SignInManager::Instance().GetData().value();
  // A second press on the same day is logged and leaves the record and its time as they were.
  if (record.TodayIsSignin) return IDebug::Log(fmt::format("签到系统:今日已经签到:{}", record.SignInDays));
  SignInManager::Instance().TodaySign();
}

}  // namespace simmer
