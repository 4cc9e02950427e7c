#pragma once

#include <vector>

#include "engine/time/Job.h"

namespace simmer {

/// Ticks tasks in the order they were added. A task's time starts with the frame after the one that added it.
class Scheduler {
 public:
  void Add(std::shared_ptr<Task> task) { waiting_.push_back(std::move(task)); }
  /// Called between frames: takes in the new tasks and lets go of the ended ones.
  void Admit();
  void Tick(float seconds);
  void Clear();

 private:
  std::vector<std::shared_ptr<Task>> running_;
  std::vector<std::shared_ptr<Task>> waiting_;
};

}  // namespace simmer
