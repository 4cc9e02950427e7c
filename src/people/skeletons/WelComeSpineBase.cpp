/*
 * Maps an usher's actions to one view, turned for the left, and returns a finished bow to idle on
 * the same side.
 */
#include "people/skeletons/WelComeSpineBase.h"

namespace simmer {

using enum WelComeSpine_Action;

const WelComeSpineBase::Row WelComeSpineBase::kRows[] = {
    {Left_Idle, {}, "Idle", kTurned}, {Left_Bow, {}, kBow, kTurned}, {Left_Run, {}, "Run", kTurned},
    {Right_Idle, {}, "Idle"},         {Right_Bow, {}, kBow},         {Right_Run, {}, "Run"},
};

WelComeSpineBase::WelComeSpineBase() : RoleSpine(kRows, kSkin) {}

void WelComeSpineBase::Start() {
  RoleSpine::Start();
  MSkeletonAnimation->onComplete.Subscribe(*this, [this](std::string_view animation) {
    if (animation != kBow) return;
    // Only the wanted action changes here; LateUpdate shows it. A controller that has already
    // asked for a run keeps it.
    if (mSpineAction == Left_Bow) mSpineAction = Left_Idle;
    if (mSpineAction == Right_Bow) mSpineAction = Right_Idle;
  });
}

void WelComeSpineBase::Init(int index) {
  Wear(WelComeSpineDataMgr::GetClient_AllDataAsset(index));
  // mSpineAction is left alone, so an action wanted earlier is shown at the next LateUpdate.
  Replay(Left_Idle);
}

}  // namespace simmer
