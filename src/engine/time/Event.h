#pragma once

#include <vector>

#include "engine/time/Owner.h"

namespace simmer {

/// Listeners, called in the order they subscribed. Subscribing, stopping and raising again are all safe
/// during a delivery; a listener added during one hears from the next.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  Job Subscribe(Owner& owner, Listener listener) {
    std::erase_if(subscriptions_, [](const auto& s) { return s->stopped; });
    return owner.Own(subscriptions_.emplace_back(std::make_shared<Subscription>(std::move(listener))));
  }

  void operator()(Args... args) const {
    for (const auto& subscription : std::vector(subscriptions_)) {
      if (!subscription->stopped) subscription->listener(args...);
    }
  }

  void Clear() {
    for (const auto& subscription : subscriptions_) subscription->stopped = true;
    subscriptions_.clear();
  }

  bool HasListeners() const {
    for (const auto& subscription : subscriptions_) {
      if (!subscription->stopped) return true;
    }
    return false;
  }

 private:
  struct Subscription : Task {
    explicit Subscription(Listener listener) : Task(Kind::Subscription), listener(std::move(listener)) {}
    Listener listener;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace simmer
