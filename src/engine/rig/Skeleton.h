#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// A joint, placed in its parent's space in reference pixels.
struct Bone {
  std::string name;
  /// The index of an earlier bone, or -1.
  int parent = -1;
  Vec2 at;
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// A place on a bone for one picture. Sprite and tint may hold `{variables}`, which a skin fills in.
struct Slot {
  std::string name;
  int bone = 0;
  std::string sprite;
  std::string tint;
  bool hidden = false;
};

/// One property that changes over an animation.
struct RigTrack {
  enum class Kind { X, Y, Rotate, ScaleY, Show };

  Kind kind = Kind::Rotate;
  int bone = 0;
  /// Rising fractions of the animation's length, one for each key.
  std::vector<float> times;
  /// The keys of a bone's track, relative to its rest pose.
  std::vector<float> values;
  /// The keys of a Show track: only the current one of these slots shows. An empty name is no slot.
  std::vector<std::string> slots;
};

struct RigAnimation {
  std::string name;
  float seconds = 1;
  std::vector<RigTrack> tracks;
};

/// Where every bone is and which slots show, at one moment.
struct Pose {
  std::vector<Affine> bones;
  std::vector<bool> shown;
};

/// The bones, the slots from back to front, and the animations that many skins share.
struct Skeleton {
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<RigAnimation> animations;

  /// These two answer -1 for an unknown name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const RigAnimation* FindAnimation(std::string_view name) const;

  /// Fills `pose`, whose storage is reused, for `progress` from 0 to 1 through the animation.
  void Sample(const RigAnimation& animation, float progress, Pose& pose) const;
};

}  // namespace simmer
