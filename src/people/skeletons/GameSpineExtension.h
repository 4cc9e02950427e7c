#pragma once

#include "engine/rig/Rig.h"

namespace simmer {

namespace GameSpineExtension {

/// Swaps the data only when they really change.
inline void CheckDataAsset(Rig& mSkeleton, const SkeletonData* mDataAsset) {
  if (mSkeleton.Data() != mDataAsset) mSkeleton.SetData(mDataAsset);
}

inline void SetMirror(Rig& mSkel) { mSkel.turned = true; }
inline void DefalutRotion(Rig& mSkel) { mSkel.turned = false; }

}  // namespace GameSpineExtension

}  // namespace simmer
