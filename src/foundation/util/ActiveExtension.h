#pragma once

#include <functional>
#include <utility>

namespace simmer {

/// Runs an action unless it is absent. It runs a copy, so a stored action may replace itself.
template <class... Parameters, class... Values>
void RunAction(std::function<void(Parameters...)> action, Values&&... values) {
  if (action) action(std::forward<Values>(values)...);
}

}  // namespace simmer
