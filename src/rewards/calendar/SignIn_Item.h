#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// A day's cell of the sign-in calendar.
class SignIn_Item : public Component {
 public:
  virtual void MStart();
  virtual void State_NoSignin();
  virtual void State_HadSignin();
  virtual void State_Click();
  virtual void State_NoClick() {}
  /// Where a cell that pays something would do so.
  virtual void TodayReward(int /*signIndex*/) {}

  int Index = 1;
  Ref<Button> ClickBtn;
  OptionalRef<Text> IndexText;
  /// The mark of a signed day, and the one that invites today's sign-in.
  Ref<Node> isGetMask, isChoose;
  SIMMER_BIND(Component, Index, ClickBtn, IndexText, isGetMask, isChoose)

 private:
  void Start() override;
  void ShowSigned(bool todayIsSigned);
};

}  // namespace simmer
