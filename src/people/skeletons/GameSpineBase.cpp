/*
 * Dresses a customer's skeleton for each visit: InitSpine picks the look, and UpdateSpineAssetRes
 * puts it on and replays an action, so MSkeletonAnimation must be set beforehand.
 */
#include "people/skeletons/GameSpineBase.h"

namespace simmer {
namespace {

constexpr int kFirstMan = 1;
constexpr int kLastMan = 20;
constexpr int kFirstWoman = 2;
constexpr int kLastWoman = 12;

}  // namespace

using enum Spine_Action;

const GameSpineBase::Row GameSpineBase::kRows[] = {
    {Left_Idle, SpineView::Left, "Idle"},           {Left_Run, SpineView::Left, "Run"},
    {Right_Idle, SpineView::Left, "Idle", kTurned}, {Right_Run, SpineView::Left, "Run", kTurned},
    {Forward_Run, SpineView::Forward, "Run"},       {Back_Run, SpineView::Back, "Run"},
    {Seat_Eating, SpineView::Seat, "Eating"},       {Seat_Idle, SpineView::Seat, "Idle"},
    {Seat_greet, SpineView::Seat, "greet"},
};

GameSpineBase::GameSpineBase() : RoleSpine(kRows, 1) {
  Wear(SpineDataMgr::GetClient_AllDataAsset(SkipID, SkipType));
}

void GameSpineBase::InitSpine(bool isAutoCreat, int typeId, CustomerType type) {
  if (isAutoCreat) {
    const bool isWoman = LooksChance().Range(0, 2) == 0;
    // The arguments are overwritten here: men draw a number from 1 to 20, women from 2 to 12.
    type = isWoman ? CustomerType::Woman : CustomerType::Man;
    typeId = isWoman ? LooksChance().Range(kFirstWoman, kLastWoman + 1)
                     : LooksChance().Range(kFirstMan, kLastMan + 1);
  }
  UpdateSpineAssetRes(typeId, type);
  // mSpineAction is reset as well, or LateUpdate would bring back the last visit's action.
  Replay(mSpineAction = Right_Run);
}

void GameSpineBase::UpdateSpineAssetRes(int typeId, CustomerType type) {
  SkipID = typeId;
  SkipType = type;
  Wear(SpineDataMgr::GetClient_AllDataAsset(typeId, type));
  // Wear only swaps a pointer; the replay is what hands the new data to the rig.
  Replay(UsingAction());
}

}  // namespace simmer
