/*
 * Picks a line for a role in a situation and passes it to a talk box. ShowTalkBox first asks
 * TalkBoxManger for room, then looks the pair up in kTopics, and LinesOf gathers the matching
 * sheet rows the first time a topic is needed. Later calls draw from that cached list, so the
 * sheet is scanned once for each topic used.
 */
#include "screens/talk/RoleWordManager.h"

#include "config/ConfigGetMgr.h"
#include "screens/talk/TalkBoxManger.h"

namespace simmer {

using enum RoleWordManager::RoleType;
using enum RoleWordManager::RoleState;

/// A role in a situation, and the rows of the sheet that hold its lines.
struct RoleWordManager::Topic {
  RoleType role;
  RoleState state;
  int roleId;
  // Empty accepts rows of any Talkstate.
  std::optional<int> talkState = {};
};

const RoleWordManager::Topic RoleWordManager::kTopics[] = {
    {Chef, State, 1},          {Waiter, State, 2, 1},     {Waiter, State_1, 2, 2},   {Waiter, State_2, 2, 3},
    {Cashier, State, 3},       {Weclome, State, 4},       {Customer, State_1, 5, 1}, {Customer, State, 5, 2},
    {Customer, State_2, 5, 3}, {Customer, State_3, 5, 4}, {company, State, 6},
};

namespace {

constexpr float kGreetingSeconds = 1;
constexpr float kLineSeconds = 2;

}  // namespace

void RoleWordManager::ShowTalkBox(RoleType type, RoleState state, TalkBox& talkBox, float showTime,
                                  std::string text, std::optional<Vec2> pos) {
  if (!TalkBoxManger::Instance().CanShowBox()) return;
  const auto topic =
      std::ranges::find_if(kTopics, [&](const Topic& t) { return t.role == type && t.state == state; });
  // Relies on Chef being the first and company the last enumerator of RoleType.
  const bool isKnownRole = type >= Chef && type <= company;
  if (topic != std::end(kTopics)) {
    if (LinesOf(*topic).empty()) return;
    text = LooksChance().Pick(LinesOf(*topic));
  } else if (isKnownRole && state == State_1) {
    text.clear();
  }
  if (isKnownRole) showTime = type == Weclome || type == Cashier ? kGreetingSeconds : kLineSeconds;
  talkBox.ShowObj(ShowTalkBoxType::ShowTalkBox, text, showTime, pos);
}

const std::vector<std::string>& RoleWordManager::LinesOf(const Topic& topic) {
  // The address of a kTopics entry serves as the key, so callers must pass the array's own
  // element, not a copy. An empty result is cached too.
  const auto [entry, isNew] = lines_.try_emplace(&topic);
  if (!isNew) return entry->second;
  for (const Config_RoleWord& row : ConfigGetMgr::Instance().mRoleWordConfigs()) {
    // Without a talkState the row is compared with itself and passes. Waiter in State_1 takes only
    // rows with RoleID 2 and Talkstate 2.
    if (row.RoleID == topic.roleId && row.Talkstate == topic.talkState.value_or(row.Talkstate))
      entry->second.push_back(row.Dir);
  }
  return entry->second;
}

}  // namespace simmer
