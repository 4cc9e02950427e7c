/*
 * Gives RoleSpine the Admin rows and, on each Init, puts on the skin and resets the role to
 * Right_Idle.
 */
#include "people/skeletons/AdminSpineBase.h"

namespace simmer {

using enum AdminSpine_Action;

const AdminSpineBase::Row AdminSpineBase::kRows[] = {
    {Left_Idle, SpineView::Left, "Idle"},           {Left_Run, SpineView::Left, "Run"},
    {Right_Idle, SpineView::Left, "Idle", kTurned}, {Right_Run, SpineView::Left, "Run", kTurned},
    {Forward_Run, SpineView::Forward, "Run"},       {Back_Run, SpineView::Back, "Run"},
};

AdminSpineBase::AdminSpineBase() : RoleSpine(kRows, kSkin) {}

void AdminSpineBase::Init(int index) {
  Wear(AdminSpineDataMgr::GetClient_AllDataAsset(index));
  // Setting mSpineAction too drops any action wanted earlier, which LateUpdate would otherwise
  // show next.
  Replay(mSpineAction = Right_Idle);
}

}  // namespace simmer
