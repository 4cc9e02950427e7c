#pragma once

#include "rewards/account/RedWithdrawData.h"
#include "support/GameTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {

/// A game with short ways to the red-envelope account.
class AccountFixture : public GameTest {
 protected:
  static RedWithdrawData& Account() { return RedWithdrawData::Instance(); }
  static RedData& Balances() { return Account().redData; }
  static RedDayData& Today() { return Account().redDayData; }

  template <class Panel>
  static bool IsShowing() {
    const Panel* panel = UIManager::Instance().GetBase<Panel>();
    return panel && panel->IsShowing();
  }

  /// Taps, and lets whatever opens or closes settle.
  void Tap(const std::string& path) { Run("tap " + path + "\nwait 0.4"); }

  /// How often the scripted host has been asked for that method.
  int CallsOf(std::string_view method) const {
    return static_cast<int>(std::ranges::count(game.host.calls, method, &ScriptedHost::RecordedCall::method));
  }
  /// Where in the scripted host's calls that method first came, or -1.
  int FirstCallOf(std::string_view method) const {
    const auto& calls = game.host.calls;
    const auto found = std::ranges::find(calls, method, &ScriptedHost::RecordedCall::method);
    return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
  }
};

}  // namespace simmer
