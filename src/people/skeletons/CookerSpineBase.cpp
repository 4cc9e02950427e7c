/*
 * Maps the cook's four actions to animations of a single view.
 */
#include "people/skeletons/CookerSpineBase.h"

namespace simmer {

using enum CookerSpine_Action;

const CookerSpineBase::Row CookerSpineBase::kRows[] = {
    {Cai_Idle, {}, "Cai_Idle"},
    {Cai_Work, {}, "Cai_Work"},
    {Tang_Idle, {}, "Tang_Idle"},
    {Tang_Work, {}, "Tang_Work"},
};

CookerSpineBase::CookerSpineBase() : RoleSpine(kRows, kSkin) {}

void CookerSpineBase::Init(int index) {
  Wear(CookerSpineDataMgr::GetClient_AllDataAsset(index));
  // Clears the used action, so LateUpdate replays the controller's current one in the new skin.
  Replay(None);
}

}  // namespace simmer
