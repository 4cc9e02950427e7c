/*
 * Draws one day's cell and passes a tap on today's to SignInItemMgr through ClickIndex. The answer
 * comes back through TodayIsHadSign, which redraws the cell, and IsShowSignReward, which calls the
 * reward hook.
 */
#include "rewards/calendar/SignIn_Item.h"

#include "foundation/IDebug.h"
#include "rewards/calendar/SignInItemMgr.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(SignIn_Item);

void SignIn_Item::Start() {
  SignInItemMgr& calendar = SignInItemMgr::Instance();
  AddOverrideListen(*ClickBtn, [this, &calendar] {
    if (Index == calendar.TodaySignIndex) calendar.ClickIndex.Set(Index);
  });
  calendar.ClickIndex.Subscribe(*this, [this](int day) { day == Index ? State_Click() : State_NoClick(); });
  calendar.TodayIsHadSign.Subscribe(*this, [this](bool isSigned) { ShowSigned(isSigned); });
  calendar.IsShowSignReward.Subscribe(*this, [this, &calendar](bool justSigned) {
    // Each subscribed cell gets this call with today's index, so an override that pays must
    // compare it with its own Index.
    if (justSigned) TodayReward(calendar.TodaySignIndex);
  });
  MStart();
}

void SignIn_Item::ShowSigned(bool todayIsSigned) {
  const int today = SignInItemMgr::Instance().TodaySignIndex;
  // Only today's cell signs in, and only once: the others are drawn as the days they are, not as buttons.
  ClickBtn->SetInteractable(Index == today && !todayIsSigned);
  // If today is an unsigned day 4, cells 1 to 3 show as signed, cell 4 invites the tap and later
  // cells stay plain.
  if (Index < today || (Index == today && todayIsSigned)) return State_HadSignin();
  isChoose->SetActive(Index == today);
  State_NoSignin();
}

void SignIn_Item::MStart() {
  if (IndexText) IndexText->SetText("第{}天", Index);
}

void SignIn_Item::State_NoSignin() { IDebug::Log(fmt::format("第{}天:未签到", Index)); }

void SignIn_Item::State_HadSignin() {
  IDebug::Log(fmt::format("第{}天:已签到", Index));
  isGetMask->SetActive(true);
}

void SignIn_Item::State_Click() {
  isGetMask->SetActive(true);
  isChoose->SetActive(false);
}

}  // namespace simmer
