#pragma once

#include "engine/time/Event.h"

namespace simmer {

/// A value that tells its subscribers of every change, at once. Setting an equal value tells nobody.
template <class T>
class Observable {
 public:
  using Listener = std::function<void(const T&)>;

  Observable(T value = {}) : value_(std::move(value)) {}

  const T& Get() const { return value_; }

  void Set(T value) {
    if (value == value_) return;
    value_ = value;
    changed_(value);
  }

  /// Delivers the current value, then every change.
  Job Subscribe(Owner& owner, Listener listener) const {
    const Job job = changed_.Subscribe(owner, listener);
    listener(T(value_));
    return job;
  }

  /// Delivers changes only.
  Job OnChange(Owner& owner, Listener listener) const {
    return changed_.Subscribe(owner, std::move(listener));
  }

 private:
  T value_;
  mutable Event<const T&> changed_;
};

}  // namespace simmer
