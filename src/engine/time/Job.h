#pragma once

#include <functional>
#include <memory>

namespace simmer {

using Action = std::function<void()>;

/// Work that goes on across frames: a timer, a routine, a tween or a subscription.
class Task {
 public:
  enum class Kind { Timer, Routine, Tween, Subscription };

  explicit Task(Kind kind) : kind(kind) {}
  virtual ~Task() = default;

  virtual void Tick(float /*seconds*/) {}
  /// Whether the scheduler should go on ticking it.
  virtual bool IsScheduled() const { return !stopped; }

  const Kind kind;
  bool stopped = false;
};

/// The handle of a Task. Dropping it does not stop the task; the end of the task's owner does.
class Job {
 public:
  Job() = default;
  explicit Job(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  /// Safe at any time: on an empty or finished job, and from within the job itself.
  void Stop() const {
    if (const auto task = task_.lock()) task->stopped = true;
  }

  bool IsRunning() const {
    const auto task = task_.lock();
    return task && !task->stopped;
  }

 protected:
  std::weak_ptr<Task> task_;
};

}  // namespace simmer
