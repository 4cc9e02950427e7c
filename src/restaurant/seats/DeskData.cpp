/*
 * Keeps one seat record for the run, loaded and freed on first use, and picks seats from it for
 * arriving customers. Picking does not occupy a seat: until SetSeatState marks it taken, the next
 * call to Seat gives the same one.
 */
#include "restaurant/seats/DeskData.h"

#include "engine/App.h"
#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"

namespace simmer {
namespace {

constexpr std::string_view kSaveKey = "DeskData_Localkey";

struct SeatTable {
  SeatTable() {
    DeskData::LoadData();
    DeskData::InitValues();
  }

  DeskData::Data record;
  int lastSeat = 0;
  std::vector<Ref<DeskItem>> desks;
};

SeatTable& Table() { return App::Current().Get<SeatTable>(); }

}  // namespace

void DeskData::Init() { Table(); }

void DeskData::LoadData() {
  Table().record = Saves().LoadOr<Data>(kSaveKey);
  SaveData();
}

void DeskData::InitValues() {
  // AddDesk saves the whole record, so seats can be stored as taken. Only their number is kept
  // here: {false, true} becomes {true, true}.
  std::vector<bool>& seats = Table().record.CanSeat;
  seats.assign(seats.size(), true);
}

void DeskData::SaveData() { Saves().Save(kSaveKey, mData()); }

const DeskData::Data& DeskData::mData() { return Table().record; }

void DeskData::AddDesk(int n) {
  Data& record = Table().record;
  record.deskNum += n;
  for (int i = 0; i < n * Data::kSeatsPerDesk; ++i) record.CanSeat.push_back(true);
  SaveData();
}

void DeskData::SelectSeat() {
  if (const int seat = Table().record.Select()) Table().lastSeat = seat;
}

Node* DeskData::Seat() {
  SelectSeat();
  return IsEmpty() ? mData().SelectedSeat(deskItems()) : nullptr;
}

// This counts from 1 while SetSeatState counts from 0, so the picked seat is num() - 1 there.
int DeskData::num() { return Table().lastSeat; }

void DeskData::SetSeatState(int num, bool boo) { Table().record.SetFree(num, boo); }

std::vector<Ref<DeskItem>>& DeskData::deskItems() { return Table().desks; }

}  // namespace simmer
