#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Ease.h"
#include "engine/time/Owner.h"

namespace simmer {

class Graphic;
class Node;
class TweenTask;

enum class Loop { Restart, Yoyo };
constexpr int kForever = -1;

/// A running change of one value. It reads its starting value when it begins (after its delay, or when its
/// turn in a sequence comes) and eases with OutQuad unless told otherwise.
class Tween : public Job {
 public:
  using Job::Job;

  const Tween& Eased(Ease ease) const;
  const Tween& Delay(float seconds) const;
  /// Plays `count` times in all, or kForever.
  const Tween& Loops(int count, Loop loop = Loop::Restart) const;
  const Tween& OnUpdate(Action action) const;
  /// Runs at the end; not when the tween is stopped.
  const Tween& OnComplete(Action action) const;
  /// Jumps to the end now.
  void Complete() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenTask> Lock() const;
};

/// Tweens, pauses and calls on one time line: `Sequence(*this).Append(a).Join(b).Pause(1).Call(f).Loops(2)`.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner& owner);

  const Sequence& Append(const Tween& tween) const;
  /// Starts together with the last appended tween.
  const Sequence& Join(const Tween& tween) const;
  const Sequence& Insert(float at, const Tween& tween) const;
  const Sequence& Pause(float seconds) const;
  const Sequence& Call(Action action) const;
};

/// A tween of a node belongs to that node: `node.StopTweens()` stops them all.
namespace tween {

Tween Value(Owner& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Move(Node& node, Vec2 world, float seconds);
Tween MoveLocal(Node& node, Vec2 local, float seconds);
Tween MoveAnchored(Node& node, Vec2 anchored, float seconds);
/// Along a smooth curve from where the node stands through the world points.
Tween Path(Node& node, std::vector<Vec2> world, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
/// To that many degrees anticlockwise; 720 from 0 is two turns.
Tween Rotate(Node& node, float degrees, float seconds);
/// Fades the node's canvas group, and so everything below it.
Tween Fade(Node& node, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

}  // namespace tween
}  // namespace simmer
