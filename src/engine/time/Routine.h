#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/time/Job.h"

namespace simmer {

/// Frame times are floats; without this, thirty sixtieths would fall just short of half a second.
constexpr double kTimeSlack = 1e-4;

class RoutineTask;

/// What a routine waits for: made by Seconds, NextFrame and Until.
struct Wait {
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {seconds, {}}; }
inline Wait NextFrame() { return {}; }
/// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {0, std::move(condition)}; }

/// A function that waits across frames. It can `co_await` a Wait, a Job (a tween, say) or another Routine.
/// Write routines as member functions that take their arguments by value: references and the captures of a
/// lambda are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Suspension {
    Wait wait;
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Handle waiting);
    void await_resume() const {}
  };

  struct Call {
    Handle callee;
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;
  };

  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    Handle caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    Suspension await_transform(Wait wait) { return {std::move(wait)}; }
    Suspension await_transform(const Job& job);
    Call await_transform(Routine&& routine) { return {routine.handle_}; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineTask;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Drives one started routine and the routines that it calls.
class RoutineTask : public Task {
 public:
  explicit RoutineTask(Routine routine);

  void Tick(float seconds) override;
  void Resume();
  void Suspend(Routine::Handle waiting, Wait wait);

 private:
  Routine routine_;
  Routine::Handle waiting_;
  std::function<bool()> condition_;
  double left_ = 0;
};

}  // namespace simmer
