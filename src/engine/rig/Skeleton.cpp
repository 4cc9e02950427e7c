/*
 * Finds rig parts by name and turns an animation at a given progress into a pose. Sample builds
 * the bones from parent to child, using LocalPose for each bone's offsets from rest, and then
 * settles which slots show. KeyAt picks the current key for both value tracks and Show tracks, so
 * the two change over at the same moments.
 */
#include "engine/rig/Skeleton.h"

namespace simmer {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The search starts at the second time, so progress before the first key still gives key 0. With
// times 0, 0.5 and 1, progress 0.2 gives 0 and 0.5 gives 1. The track must have at least one key.
std::size_t KeyAt(const RigTrack& track, float progress) {
  return std::upper_bound(track.times.begin() + 1, track.times.end(), progress) - track.times.begin() - 1;
}

// Eases in and out of every key, so that a few keys make a swing.
float ValueAt(const RigTrack& track, float progress) {
  const std::size_t key = KeyAt(track, progress);
  // The last key has no successor to blend towards, so its value holds.
  if (key + 1 == track.values.size()) return track.values[key];
  // Times must rise strictly or this divides by zero. The max holds the first value until its key
  // is reached.
  const float t = std::max(0.f, progress - track.times[key]) / (track.times[key + 1] - track.times[key]);
  return Lerp(track.values[key], track.values[key + 1], t * t * (3 - 2 * t));
}

Affine LocalPose(const Bone& bone, int index, const RigAnimation& animation, float progress) {
  Vec2 at = bone.at;
  float rotation = bone.rotation;
  Vec2 scale = bone.scale;
  // Each track starts again from the rest pose, so of two tracks with the same bone and kind, the
  // later one wins and they do not add up.
  for (const RigTrack& track : animation.tracks) {
    if (track.kind == RigTrack::Kind::Show || track.bone != index) continue;
    const float value = ValueAt(track, progress);
    if (track.kind == RigTrack::Kind::X) at.x = bone.at.x + value;
    if (track.kind == RigTrack::Kind::Y) at.y = bone.at.y + value;
    if (track.kind == RigTrack::Kind::Rotate) rotation = bone.rotation + value;
    if (track.kind == RigTrack::Kind::ScaleY) scale.y = bone.scale.y * value;
  }
  return Affine::Of(at, rotation, scale);
}

}  // namespace

int Skeleton::FindBone(std::string_view name) const { return IndexOf(bones, name); }

int Skeleton::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const RigAnimation* Skeleton::FindAnimation(std::string_view name) const {
  const int index = IndexOf(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

void Skeleton::Sample(const RigAnimation& animation, float progress, Pose& pose) const {
  pose.bones.clear();
  for (const Bone& bone : bones) {
    // The number of bones placed so far is this bone's index. Parents must come earlier in the
    // list, or the lookup below would read a bone not yet placed.
    const Affine local = LocalPose(bone, static_cast<int>(pose.bones.size()), animation, progress);
    pose.bones.push_back(bone.parent < 0 ? local : pose.bones[bone.parent] * local);
  }

  pose.shown.clear();
  for (const Slot& slot : slots) pose.shown.push_back(!slot.hidden);
  for (const RigTrack& track : animation.tracks) {
    for (const std::string& name : track.slots) {
      // Comparing names rather than key positions lets a slot appear in several keys. When the
      // current key is empty, every slot the track names is hidden. Names must exist, as
      // FindSlot's -1 would index outside the list.
      if (!name.empty()) pose.shown[FindSlot(name)] = name == track.slots[KeyAt(track, progress)];
    }
  }
}

}  // namespace simmer
