/*
 * Fills the shared table list from the child nodes, and keeps each table's level in a save of its
 * own, apart from the seat record in DeskData.
 */
#include "restaurant/seats/DeskControl.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "foundation/IDebug.h"

namespace simmer {
namespace {

constexpr std::string_view kSaveKey = "DeskLvDic_Localkey";

}  // namespace

SIMMER_COMPONENT(DeskControl);

void DeskControl::Init() {
  LoadData();
  auto& desks = DeskData::deskItems();
  desks.clear();
  // The seat pick indexes this list by position, so the children must stand in seat order.
  for (Node* child : GetNode().Children()) desks.emplace_back(child->Get<simmer::DeskItem>());
  inited_ = true;
}

void DeskControl::LoadData() {
  deskLevelDic = Saves().LoadOr<decltype(deskLevelDic)>(kSaveKey, {{1, DeskItemData{1}}});
  SavaData();
}

void DeskControl::SavaData() const { Saves().Save(kSaveKey, deskLevelDic); }

void DeskControl::UpGradeDeskLv(int index, int lv) {
  if (!deskLevelDic.Contains(index)) IDebug::Log("解锁桌子");
  deskLevelDic[index].lv = lv;
  SavaData();
}

}  // namespace simmer
