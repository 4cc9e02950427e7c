/*
 * Runs tweens and sequences through one class, TweenTask: a sequence is a tween whose progress
 * seeks its steps instead of setting a value. Launch hands the task to the frame scheduler and its
 * owner, and the first tick comes in a later frame, which leaves time to chain options or add
 * steps. Each tick moves the clock and calls Seek, which works out the round and progress, applies
 * the eased value and ends the task.
 */
#include "engine/time/Tween.h"

#include <limits>

#include "engine/App.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"

namespace simmer {

class TweenTask : public Task {
 public:
  using Apply = std::function<void(float progress)>;

  struct Step {
    float start;
    std::shared_ptr<TweenTask> tween;
  };

  TweenTask(float seconds, std::function<Apply()> begin)
      : Task(Kind::Tween), duration(seconds), begin_(std::move(begin)) {}

  // A step of a sequence is driven by the sequence's Seek; ticked by the scheduler as well, it
  // would run on two clocks.
  bool IsScheduled() const override { return !stopped && !inSequence; }
  void Tick(float seconds) override { Seek(time_ += seconds); }

  double Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
  }

  // Shows the state at `time`, counted from the start of the delay. With a delay of 1, a duration
  // of 0.5 and 2 loops, time 1.6 gives cycles 1.2, so round 1 at progress 0.2, which Yoyo turns
  // into 0.8.
  void Seek(double time) {
    if (stopped || finished_ || time + kTimeSlack < delay) return;
    // Runs once, at the first moment past the delay, and reads the starting value then. Later
    // rounds start from that same value.
    if (begin_) apply_ = std::exchange(begin_, {})();
    const bool ends = time + kTimeSlack >= Length();
    // At the end `cycles` is exactly `loops`, so the last round shows progress 1 whatever the
    // frame overshot. The lower bound on the duration prevents a division by zero in an endless
    // tween of no length.
    const double cycles = ends ? loops : std::max(time - delay, 0.0) / std::max(duration, 1e-3f);
    const int cycle = static_cast<int>(cycles) - (ends ? 1 : 0);
    if (cycle != cycle_) BeginCycle(cycle);
    const auto progress = static_cast<float>(cycles - cycle);
    Show(loop == Loop::Yoyo && cycle % 2 == 1 ? 1 - progress : progress);
    if (onUpdate) onUpdate();
    // onUpdate or a step may have stopped the tween; then onComplete must not run.
    if (ends && !stopped) Finish();
  }

  float duration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  Action onUpdate;
  Action onComplete;
  bool inSequence = false;
  std::vector<Step> steps;
  float lastStepStart = 0;

 private:
  void Show(float progress) {
    const float eased = Evaluate(ease, progress);
    if (apply_) apply_(eased);
    // A step whose turn has not come gets a negative time and returns from Seek untouched. The
    // index stays valid should a callback add a step, and a callback that stops the sequence ends
    // the loop.
    for (size_t i = 0; i < steps.size() && !stopped; ++i)
      steps[i].tween->Seek(eased * duration - steps[i].start);
  }

  // A sequence plays out its last round before the next, so that none of its calls is skipped.
  void BeginCycle(int cycle) {
    cycle_ = cycle;
    if (steps.empty()) return;
    Show(1);
    Rewind();
  }

  // Makes finished steps playable again, down through nested sequences. Their begin_ is already
  // used up, so they replay from the values they first read.
  void Rewind() {
    for (const Step& step : steps) {
      step.tween->finished_ = false;
      step.tween->cycle_ = 0;
      step.tween->Rewind();
    }
  }

  void Finish() {
    finished_ = true;
    // A step is only marked finished: Rewind clears that mark but not `stopped`, so a stopped step
    // would stay silent in every later round.
    stopped = !inSequence;
    // Works on a copy, so that the action may replace onComplete while it runs.
    if (const Action action = onComplete) action();
  }

  std::function<Apply()> begin_;
  Apply apply_;
  double time_ = 0;
  int cycle_ = 0;
  bool finished_ = false;
};

namespace {

// The options set on the result still count for the whole run, as the scheduler does not tick the
// task before its next Admit.
std::shared_ptr<TweenTask> Launch(Owner& owner, float seconds, std::function<TweenTask::Apply()> begin) {
  auto task = std::make_shared<TweenTask>(seconds, std::move(begin));
  App::Current().frameTasks.Add(task);
  owner.Own(task);
  return task;
}

/// Tweens the property that `get` reads and `set` writes, for as long as `target` lives.
template <class Target, class T, class Getter, class Setter>
Tween Property(Node& owner, Target& target, Getter get, Setter set, T to, float seconds) {
  // Holds `target` by reference, so the owner's tasks must end before the target does. The outer
  // lambda runs when the tween begins and reads `from`; the inner one runs at each update and uses
  // `to` itself at 1, free of rounding.
  return Tween(Launch(owner, seconds, [&target, get, set, to]() -> TweenTask::Apply {
    return [&target, set, to, from = T(std::invoke(get, target))](float t) {
      std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
    };
  }));
}

/// The Catmull-Rom curve through the points, each stretch taking an equal share of `t`.
Vec2 AlongCurve(const std::vector<Vec2>& points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  // With 3 points and t = 0.75, t * last is 1.5: stretch 1, halfway along it. The clamp keeps t =
  // 1 on the last stretch, with u = 1.
  const int stretch = std::clamp(static_cast<int>(t * last), 0, std::max(last - 1, 0));
  // Beyond either end the end point stands in for its missing neighbour.
  const auto point = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };
  const float u = t * last - stretch;
  const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * u) * u) * (u / 2);
}

}  // namespace

// Null once the task is gone, which turns the setters below into no-ops.
std::shared_ptr<TweenTask> Tween::Lock() const { return std::static_pointer_cast<TweenTask>(task_.lock()); }

const Tween& Tween::Eased(Ease ease) const {
  if (const auto task = Lock()) task->ease = ease;
  return *this;
}

const Tween& Tween::Delay(float seconds) const {
  if (const auto task = Lock()) task->delay = seconds;
  return *this;
}

const Tween& Tween::Loops(int count, Loop loop) const {
  if (const auto task = Lock()) std::tie(task->loops, task->loop) = std::pair(count, loop);
  return *this;
}

const Tween& Tween::OnUpdate(Action action) const {
  if (const auto task = Lock()) task->onUpdate = std::move(action);
  return *this;
}

const Tween& Tween::OnComplete(Action action) const {
  if (const auto task = Lock()) task->onComplete = std::move(action);
  return *this;
}

void Tween::Complete() const {
  const auto task = Lock();
  if (!task) return;
  // An endless tween has an infinite Length; cut to one round, it has an end to seek.
  if (task->loops == kForever) task->loops = 1;
  task->Seek(task->Length());
}

// Linear, because a sequence's eased progress is the time its steps see; any other ease would bend
// the whole time line.
Sequence::Sequence(Owner& owner) : Tween(Launch(owner, 0, {})) { Eased(Ease::Linear); }

const Sequence& Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = Lock();
  const auto step = tween.Lock();
  if (!sequence || !step) return *this;
  // The scheduler now lets go of the tween and the sequence's shared_ptr keeps it alive. Its own
  // owner can still stop it, after which the sequence passes over it.
  step->inSequence = true;
  sequence->steps.push_back({at, step});
  // Reads the step's length once, so its delay and loops must be set before it is inserted.
  sequence->duration = std::max(sequence->duration, at + static_cast<float>(step->Length()));
  return *this;
}

const Sequence& Sequence::Append(const Tween& tween) const {
  // After Append(a) of 0.5 seconds and Pause(1), the next Append starts at 1.5, whereas a Join
  // would still start at 0 together with a.
  if (const auto sequence = Lock()) sequence->lastStepStart = sequence->duration;
  return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
  const auto sequence = Lock();
  return sequence ? Insert(sequence->lastStepStart, tween) : *this;
}

const Sequence& Sequence::Pause(float seconds) const {
  if (const auto sequence = Lock()) sequence->duration += seconds;
  return *this;
}

const Sequence& Sequence::Call(Action action) const {
  // Belongs to no scheduler or owner. This local pointer keeps it alive until Insert has stored
  // it, since a Tween holds its task only weakly.
  const auto instant = std::make_shared<TweenTask>(0, nullptr);
  return Append(Tween(instant).OnComplete(std::move(action)));
}

namespace tween {

Tween Value(Owner& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tween(Launch(owner, seconds, [=]() -> TweenTask::Apply {
    return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); };
  }));
}

Tween Move(Node& node, Vec2 world, float seconds) {
  return Property(node, node, &Node::Position, &Node::SetPosition, world, seconds);
}

Tween MoveLocal(Node& node, Vec2 local, float seconds) {
  return Property(node, node, &Node::LocalPosition, &Node::SetLocalPosition, local, seconds);
}

Tween MoveAnchored(Node& node, Vec2 anchored, float seconds) {
  return Property(node, node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchored, seconds);
}

Tween Path(Node& node, std::vector<Vec2> world, float seconds) {
  return Tween(Launch(node, seconds, [&node, points = std::move(world)]() mutable -> TweenTask::Apply {
    // Starts the curve where the node stands when the tween begins. The list is thus never empty,
    // and without any world points the node stays put.
    points.insert(points.begin(), node.Position());
    return [&node, points](float t) { node.SetPosition(t == 1 ? points.back() : AlongCurve(points, t)); };
  }));
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
  return Property(node, node, &Node::Scale, [](Node& n, Vec2 value) { n.SetScale(value); }, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2{scale, scale}, seconds); }

Tween Resize(Node& node, Vec2 size, float seconds) {
  return Property(node, node, &Node::Size, &Node::SetSize, size, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
  return Property(node, node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Node& node, float alpha, float seconds) {
  const auto set = [](CanvasGroup& group, float value) { group.alpha = value; };
  // Owned by the node although the group is what changes, so the node's StopTweens reaches it.
  return Property(node, node.Group(), &CanvasGroup::alpha, set, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
  const auto set = [](Graphic& target, Color value) { target.color = value; };
  return Property(graphic.GetNode(), graphic, &Graphic::color, set, color, seconds);
}

}  // namespace tween
}  // namespace simmer
