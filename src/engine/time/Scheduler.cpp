/*
 * Add touches only waiting_, so a task may schedule others during Tick without disturbing the loop
 * over running_; Admit later joins the two lists.
 */
#include "engine/time/Scheduler.h"

#include "engine/App.h"

namespace simmer {

void Scheduler::Admit() {
  for (auto& task : std::exchange(waiting_, {})) running_.push_back(std::move(task));
  std::erase_if(running_, [](const auto& task) { return !task->IsScheduled(); });
}

void Scheduler::Tick(float seconds) {
  for (const auto& task : running_) {
    // Asked again for each task, since one ticked earlier in this pass may have stopped it.
    if (task->IsScheduled()) App::Current().Guard([&] { task->Tick(seconds); });
  }
}

void Scheduler::Clear() {
  running_.clear();
  waiting_.clear();
}

}  // namespace simmer
