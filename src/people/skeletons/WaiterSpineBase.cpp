/*
 * Gives RoleSpine the waiter's rows and, on each Init, puts on the skin and starts the role at
 * Right_Idle.
 */
#include "people/skeletons/WaiterSpineBase.h"

namespace simmer {

using enum WaiterSpine_Action;

// Facing right is the left view mirrored. The kBow rows play once, as SwitchState loops every
// other animation, and Forward and Back have runs only.
const WaiterSpineBase::Row WaiterSpineBase::kRows[] = {
    {Left_Bown, SpineView::Left, kBow},           {Left_Idle, SpineView::Left, "Idle"},
    {Left_Run, SpineView::Left, "Run"},           {Left_Run_Table, SpineView::Left, "Run_Tables"},
    {Right_Bown, SpineView::Left, kBow, kTurned}, {Right_Idle, SpineView::Left, "Idle", kTurned},
    {Right_Run, SpineView::Left, "Run", kTurned}, {Right_Run_Table, SpineView::Left, "Run_Tables", kTurned},
    {Forward_Run, SpineView::Forward, "Run"},     {Forward_Run_Table, SpineView::Forward, "Run_Tables"},
    {Back_Run, SpineView::Back, "Run"},           {Back_Run_Table, SpineView::Back, "Run_Tables"},
};

WaiterSpineBase::WaiterSpineBase() : RoleSpine(kRows, kSkin) {}

void WaiterSpineBase::Init(int index) {
  Wear(WaiterSpineDataMgr::GetClient_AllDataAsset(index));
  Replay(mSpineAction = Right_Idle);
}

}  // namespace simmer
