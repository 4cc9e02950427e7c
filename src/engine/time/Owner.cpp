/*
 * Puts timers and routines on the App's frame or fixed-step scheduler and ties them to their
 * owner. The scheduler holds a task by shared_ptr, the owner and the returned Job only weakly, so
 * stopping merely sets `stopped`; the scheduler lets go of the task later, in Admit.
 */
#include "engine/time/Owner.h"

#include "engine/App.h"

namespace simmer {
namespace {

class Timer : public Task {
 public:
  Timer(float period, bool repeats, Action action)
      : Task(Kind::Timer), period_(period), left_(period), repeats_(repeats), action_(std::move(action)) {}

  void Tick(float seconds) override {
    left_ -= seconds;
    if (left_ > kTimeSlack) return;
    // Carries the overshoot into the next round: with a period of 0.5, a left_ of -0.01 becomes
    // 0.49. Where a long frame leaves even that sum negative, 0 replaces it and the missed rounds
    // are dropped.
    left_ = std::max(left_ + period_, 0.0);
    // Must come before the action: set afterwards, it would undo a Stop that a repeating action
    // calls on its own job.
    stopped = !repeats_;
    if (action_) action_();
  }

 private:
  double period_;
  double left_;
  bool repeats_;
  Action action_;
};

Job Schedule(Owner& owner, Scheduler& scheduler, const std::shared_ptr<Task>& task) {
  scheduler.Add(task);
  return owner.Own(task);
}

}  // namespace

Job Owner::After(float seconds, Action action) {
  return Schedule(*this, App::Current().frameTasks,
                  std::make_shared<Timer>(seconds, false, std::move(action)));
}

Job Owner::Every(float seconds, Action action) {
  return Schedule(*this, App::Current().frameTasks,
                  std::make_shared<Timer>(seconds, true, std::move(action)));
}

Job Owner::EveryFixedStep(Action action) {
  return Schedule(*this, App::Current().fixedTasks, std::make_shared<Timer>(0, true, std::move(action)));
}

Job Owner::StartRoutine(Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine));
  const Job job = Schedule(*this, App::Current().frameTasks, task);
  App::Current().Guard([&] { task->Resume(); });
  return job;
}

Job Owner::Own(const std::shared_ptr<Task>& task) {
  // Sweeps out expired entries only when the vector would have to grow, which keeps most calls
  // cheap and the list from filling with dead tasks.
  if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const auto& t) { return t.expired(); });
  tasks_.push_back(task);
  return Job(task);
}

void Owner::StopJobs() {
  for (const auto& task : std::exchange(tasks_, {})) Job(task).Stop();
}

void Owner::StopJobs(Task::Kind kind) {
  for (const auto& weak : tasks_) {
    if (const auto task = weak.lock(); task && task->kind == kind) task->stopped = true;
  }
}

}  // namespace simmer
