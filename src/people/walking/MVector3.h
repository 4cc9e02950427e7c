#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace simmer {

/// A position or a scale as saved records hold it.
struct MVector3 {
  float x = 0;
  float y = 0;
  float z = 0;
  SIMMER_FIELDS(x, y, z)
};

namespace MVector3Extension {

inline MVector3 ToMVector3(Vec2 vector, float z = 0) { return {vector.x, vector.y, z}; }
inline Vec2 ToVector3(MVector3 saved) { return {saved.x, saved.y}; }

}  // namespace MVector3Extension

}  // namespace simmer
