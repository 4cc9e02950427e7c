#pragma once

#include "engine/fx/ClipSet.h"
#include "engine/scene/Node.h"

namespace simmer {

/// Plays a track on a node, relative to its rest pose. Whatever other code sets meanwhile becomes the new
/// rest pose, so a layout or a tween can move a node that bobs.
class ClipChannel {
 public:
  ClipChannel(const ClipTrack& track, Node& node) : track_(&track), node_(node) {}

  /// `strength` scales how far the track strays from the rest pose.
  void Apply(float time, float strength);
  void Restore();

 private:
  using Value = ClipTrack::Value;

  Value Posed(Value key, float strength) const;
  Value Read() const;
  /// A scale also learns where the track leaves it.
  void Write(const Value& value, const std::optional<Value>& settled = {});

  const ClipTrack* track_;
  Ref<Node> node_;
  Value rest_;
  std::optional<Value> written_;
};

}  // namespace simmer
