/*
 * Keeps a list of seats beside the seat table and admits the head of the queue when both name the
 * same free seat. The list is built on first use, and the other methods reach it through Seats.
 */
#include "restaurant/manager/SeatBook.h"

#include "engine/scene/Stage.h"
#include "people/customers/CharacterManager.h"
#include "people/customers/GamePeopleAI.h"
#include "restaurant/fixtures/FitmentData.h"
#include "restaurant/seats/DeskData.h"
#include "restaurant/seats/DeskItem.h"

namespace simmer {

const std::vector<SeatBook::Seat>& SeatBook::Seats() {
  if (!seats_.empty()) return seats_;
  int number = 0;
  for (const DeskItem* desk : Scenes().FindAll<DeskItem>()) {
    ++number;
    // Two seats per desk: desk 1 gets 0 and 1, desk 2 gets 2 and 3. The order in which desks are
    // found therefore fixes the numbers.
    for (const Node* chair : {desk->seat1.Get(), desk->seat2.Get()})
      seats_.push_back({number, static_cast<int>(seats_.size()), chair->At("seatPoint")});
  }
  return seats_;
}

const SeatBook::Seat* SeatBook::FirstFree() {
  for (const Seat& seat : Seats()) {
    if (!seat.isUse && FitmentData::IsUnlock(FitymentType::Seat, seat.seatindex, 1)) return &seat;
  }
  return nullptr;
}

bool SeatBook::AgreesOnAFreeSeat() {
  const Seat* free = FirstFree();
  const auto& isFree = DeskData::mData().CanSeat;
  const auto next = std::ranges::find(isFree, true);
  // Position is compared with number: if the table's first true is at 2, the book must offer seat
  // 2.
  return free && next != isFree.end() && next - isFree.begin() == free->index;
}

void SeatBook::SetInUse(int index, bool isUse) {
  // Calling Seats here also fills the list before it is indexed.
  if (index >= 0 && index < std::ssize(Seats())) seats_[index].isUse = isUse;
}

void SeatBook::SeatNextCustomer() {
  const CharacterManager* guests = CharacterManager::Existing();
  if (!AgreesOnAFreeSeat() || !guests || guests->linUp.empty()) return;
  auto& state = guests->linUp.front()->mRunningLineType;
  if (state.Get() == GamePeopleAIState::WaitArea_Pause) state.Set(GamePeopleAIState::WaitArea_OnExit);
}

}  // namespace simmer
