#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/time/Ease.h"

namespace simmer {

struct Sprite;

/// One property of one node over time.
struct ClipTrack {
  enum class Property { Position, Rotation, Scale, Alpha, Color, Sprite, Active };

  /// Whatever a property holds.
  struct Value {
    std::array<float, 4> numbers{};
    const Sprite* sprite = nullptr;

    friend bool operator==(const Value&, const Value&) = default;
  };

  struct Key {
    float time = 0;
    Value value;
    /// How the value arrives from the key before.
    Ease ease = Ease::Linear;
  };

  Value Sample(float time) const;

  Property property = Property::Position;
  /// A path below the animator; empty for its own node.
  std::string node;
  std::vector<Key> keys;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  /// The clip that follows; without one the last pose is held.
  std::string next;
  std::vector<ClipTrack> tracks;
};

/// The states of an animator: one file of content/clips.
struct ClipSet {
  /// Reads clips/NAME.xml, once in a run.
  static const ClipSet& Named(const std::string& name);
  static ClipSet Read(const Blueprint& root);

  const Clip* Find(std::string_view name) const;

  std::string defaultState;
  std::vector<Clip> clips;
};

}  // namespace simmer
