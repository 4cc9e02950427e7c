/*
 * Suspends and resumes coroutines on behalf of one RoutineTask. A routine that awaits another
 * hands its task on to it, so whichever is innermost stores its wait in that task, and Tick
 * resumes exactly that handle. When the inner one finishes, control goes straight back to its
 * caller.
 */
#include "engine/time/Routine.h"

#include <algorithm>

namespace simmer {

void Routine::Suspension::await_suspend(Handle waiting) {
  waiting.promise().task->Suspend(waiting, std::move(wait));
}

Routine::Handle Routine::Call::await_suspend(Handle caller) const {
  callee.promise().task = caller.promise().task;
  callee.promise().caller = caller;
  return callee;
}

void Routine::Call::await_resume() const {
  if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  // A routine that was stopped while its callee ran does not go on: control returns to whoever
  // called Resume.
  if (promise.caller && !promise.task->stopped) return promise.caller;
  return std::noop_coroutine();
}

Routine::Suspension Routine::promise_type::await_transform(const Job& job) {
  return {Until([job] { return !job.IsRunning(); })};
}

RoutineTask::RoutineTask(Routine routine)
    : Task(Kind::Routine), routine_(std::move(routine)), waiting_(routine_.handle_) {
  waiting_.promise().task = this;
}

void RoutineTask::Suspend(Routine::Handle waiting, Wait wait) {
  waiting_ = waiting;
  condition_ = std::move(wait.condition);
  left_ += wait.seconds;
}

void RoutineTask::Tick(float seconds) {
  const bool timed = left_ > kTimeSlack;
  left_ -= seconds;
  if (left_ > kTimeSlack) return;
  // What a timed wait overshot is taken off the next one, so that a run of short waits keeps its pace.
  if (!timed) left_ = 0;
  if (!condition_ || condition_()) Resume();
}

void RoutineTask::Resume() {
  waiting_.resume();
  if (!routine_.handle_.done()) return;
  // Set before the rethrow, so that a routine that failed is not ticked again.
  stopped = true;
  if (const auto failure = routine_.handle_.promise().failure) std::rethrow_exception(failure);
}

}  // namespace simmer
