/*
 * Takes customers from a pool, places them at the start point and keeps the lists in which they
 * enter and remove themselves during a visit. Two repeating timers pick speakers from allPeople by
 * their current state. In version 2, diners who were still seated in the saved seat table are put
 * back at the start.
 */
#include "people/customers/CharacterManager.h"

#include "foundation/GameVersionControl.h"
#include "foundation/IDebug.h"
#include "people/PeopleMgr.h"
#include "people/customers/Dining.h"
#include "people/queues/K_LineUpMgr.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {

using enum RoleWordManager::RoleType;
using enum RoleWordManager::RoleState;

namespace {

constexpr float kSpawnDelay = 0.5f;
constexpr float kRestoreDelay = 0.2f;
constexpr float kCustomerScale = 0.2f;
constexpr int kShortestChatterGap = 12;
constexpr int kShortestPartyChatterGap = 7;
constexpr int kChatterGaps = 5;
constexpr Vec2 kEatingLinePos{-0.4f, 2.4f};

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  // Compares by address, so a customer who reports twice is still listed once.
  if (std::ranges::count(list, &item, &Ref<T>::Get) == 0) list.push_back(item);
}

}  // namespace

SIMMER_COMPONENT(CharacterManager);

void CharacterManager::Start() {
  // The random part is drawn once, so the gap stays the same for as long as this timer runs.
  Every(kShortestChatterGap + LooksChance().Range(0, kChatterGaps), [this] { ShowTalkBox(); });
  Every(kShortestPartyChatterGap + LooksChance().Range(0, kChatterGaps), [this] { SpecialEnter(); });
  if (GameVersionControl::VersionIndex() == 2) RestoreDiners();
}

void CharacterManager::RestoreDiners() {
  for (const auto& [table, saved] : SeatStopMgr::Instance().Dic_seatinfo) {
    if (!saved.IsHavePeople) continue;
    IDebug::Log(fmt::format("需要恢复:{}", saved.SeatNum));
    // The seat is marked at once, though its diner appears 0.2 seconds later, so that it does not
    // count as free in between.
    MarkSeat(saved.SeatNum, true);
    // `saved` is captured by value because the loop is over when the delay ends.
    After(kRestoreDelay, [this, saved] { InitCharacter().GetNode().Get<GamePeopleAI>().Restore(saved); });
  }
}

void CharacterManager::GetCustomer() {
  After(kSpawnDelay, [this] { InitCharacter(); });
}

CharacterControl& CharacterManager::InitCharacter() {
  Node& customer = spawnPool->Spawn();
  customer.name = PeopleMgr::Pool_PeopleName;
  customer.SetPosition(startPos->Position());
  customer.SetScale(kCustomerScale);
  return *mAllCharacter.emplace_back(customer.Get<CharacterControl>());
}

// Leaves allPeople, linUp and bornPeople alone: the customer's own steps must take it off those.
void CharacterManager::DespawnCharacter(CharacterControl& walker) {
  std::erase(mAllCharacter, &walker);
  spawnPool->Despawn(walker.GetNode());
}

bool CharacterManager::IsCanEnterLinUp() {
  return K_LineUpMgr::IsCanEnterLineUp(LineUpType::WaitLine, linUpIndex);
}

void CharacterManager::AddAllPeople(GamePeopleAI& customer) { AddOnce(allPeople, customer); }

void CharacterManager::AddLineUp(GamePeopleAI& customer) { AddOnce(linUp, customer); }

void CharacterManager::SendPeople(Node& customer) { AddOnce(bornPeople, customer); }

void CharacterManager::ShowTalkBox() {
  LetOneSay(GamePeopleAIState::EatTingArea_Eat, Customer, State_1, kEatingLinePos);
  LetOneSay(GamePeopleAIState::EatTingArea_Order, Customer, State);
}

void CharacterManager::SpecialEnter() {
  if (SpecialEventSystem::Instance().IsBookedOut())
    LetOneSay(GamePeopleAIState::WaitArea_LineUp, company, State);
}

void CharacterManager::LetOneSay(GamePeopleAIState state, RoleWordManager::RoleType role,
                                 RoleWordManager::RoleState situation, std::optional<Vec2> pos) {
  // A copy, so that filtering by state does not shorten allPeople. When nobody is in the wanted
  // state, nothing is said.
  auto speakers = allPeople;
  std::erase_if(speakers, [&](GamePeopleAI* customer) { return customer->mRunningLineType.Get() != state; });
  if (speakers.empty()) return;
  RoleWordManager::Instance().ShowTalkBox(role, situation, LooksChance().Pick(speakers)->GetTalkBox(), 0, {},
                                          pos);
}

void CharacterManager::DespawnAll() {
  mAllCharacter.clear();
  spawnPool->DespawnAll();
}

void CharacterManager::DissolutionLinup() {
  // The list is emptied before the loop because the new state runs GiveUp, which calls
  // RemoveLineUp. Erasing from the vector being walked would break the iteration.
  for (GamePeopleAI* customer : std::exchange(linUp, {}))
    customer->mRunningLineType.Set(GamePeopleAIState::WaitArea_Leave);
}

}  // namespace simmer
