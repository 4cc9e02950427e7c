#pragma once

#include "foundation/Singlton.h"
#include "screens/talk/TalkBox.h"

namespace simmer {

/// Chooses what people say, from the role-word sheet.
class RoleWordManager : public Singlton<RoleWordManager> {
 public:
  enum class RoleType { Chef, Waiter, Weclome, Cashier, Customer, company };
  /// Waiters: ordering, serving, waiting. Customers: calling, eating, at the sauce bar, giving up.
  enum class RoleState { State, State_1, State_2, State_3 };

  /// Says a random line of the role and situation, unless three lines are up or the sheet has none. `text`
  /// stands in for a situation without lines of its own, and `showTime` for an unknown role.
  void ShowTalkBox(RoleType type, RoleState state, TalkBox& talkBox, float showTime = 0,
                   std::string text = {}, std::optional<Vec2> pos = {});

 private:
  struct Topic;

  const std::vector<std::string>& LinesOf(const Topic& topic);

  static const Topic kTopics[];
  std::map<const Topic*, std::vector<std::string>> lines_;
};

}  // namespace simmer
