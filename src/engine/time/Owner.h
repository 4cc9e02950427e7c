#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Job.h"
#include "engine/time/Routine.h"

namespace simmer {

constexpr float kFixedStep = 0.02f;

/// What timers, routines, tweens and subscriptions belong to, and end with: a node, a component, a manager,
/// the scene's root or the App. Their callbacks may therefore capture the owner's `this`.
/// Switching a node off does not end them.
class Owner : public Object {
 public:
  ~Owner() override { StopJobs(); }

  Job After(float seconds, Action action);
  /// First after `seconds`, then in step, at most once a frame.
  Job Every(float seconds, Action action);
  Job EveryFrame(Action action) { return Every(0, std::move(action)); }
  Job EveryFixedStep(Action action);
  /// Runs the routine up to its first wait before it returns.
  Job StartRoutine(Routine routine);

  void StopJobs();
  void StopRoutines() { StopJobs(Task::Kind::Routine); }
  void StopTweens() { StopJobs(Task::Kind::Tween); }

  /// Ties a task's end to this owner's.
  Job Own(const std::shared_ptr<Task>& task);

 private:
  void StopJobs(Task::Kind kind);

  std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace simmer
