#pragma once

#include "engine/scene/NodePool.h"
#include "foundation/MonoSingleton.h"
#include "people/customers/GamePeopleAI.h"
#include "screens/talk/RoleWordManager.h"

namespace simmer {

/// Spawns customers, keeps the lists of who is where, and lets them chatter.
class CharacterManager : public MonoSingleton<CharacterManager> {
 public:
  /// One customer appears half a second later.
  void GetCustomer();
  /// Spawns a customer at once.
  CharacterControl& InitCharacter();
  void DespawnCharacter(CharacterControl& walker);
  /// Whether the door queue has room.
  bool IsCanEnterLinUp();

  void AddAllPeople(GamePeopleAI& customer);
  void RemoveAllPeople(GamePeopleAI& customer) { std::erase(allPeople, &customer); }
  void AddLineUp(GamePeopleAI& customer);
  void RemoveLineUp(GamePeopleAI& customer) { std::erase(linUp, &customer); }
  void SendPeople(Node& customer);
  void RemovePeople(Node& customer) { std::erase(bornPeople, &customer); }
  bool CanSendPeople() const { return bornPeople.empty(); }

  /// One diner and one customer who waits to order each say a line.
  void ShowTalkBox();
  /// While the restaurant is booked out, someone in the door queue says a line.
  void SpecialEnter();

  void TestBtn() { InitCharacter(); }
  void DespawnAll();
  /// Sends away everyone who waits for a seat.
  void DissolutionLinup();

  Ref<Node> startPos;
  Ref<NodePool> spawnPool;

  std::vector<Ref<CharacterControl>> mAllCharacter;
  std::vector<Ref<GamePeopleAI>> allPeople;
  /// Those at the head of a door queue who wait for a seat, in the order they came.
  std::vector<Ref<GamePeopleAI>> linUp;
  /// Those still on their way to the door queue.
  std::vector<Ref<Node>> bornPeople;
  /// The line that the last check found room in.
  int linUpIndex = 0;
  /// How many stops at the sauce bar there have been.
  int CustomerIndex = 0;

  SIMMER_BIND(Component, startPos, spawnPool)

 private:
  void Start() override;
  void RestoreDiners();
  void LetOneSay(GamePeopleAIState state, RoleWordManager::RoleType role,
                 RoleWordManager::RoleState situation, std::optional<Vec2> pos = {});
};

}  // namespace simmer
