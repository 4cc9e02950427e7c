#pragma once

#include "engine/fx/Line.h"

namespace simmer {

/// A lightning link that crackles for as long as it shows.
class ShandianBodong : public Component {
 public:
  /// Grows the link from `source` to `target` in `moveTime` seconds.
  void SetDis(Vec2 target, Vec2 source, float moveTime);

  Ref<Line> mLineRenderer;
  /// The picture jumps on by `Bodong` of its length every `UpdateTime` seconds.
  float UpdateTime = 0.1f;
  float Bodong = 0.1f;

  SIMMER_BIND(Component, mLineRenderer, UpdateTime, Bodong)

 private:
  void OnEnable() override;
  void OnDisable() override { StopJobs(); }
};

}  // namespace simmer
