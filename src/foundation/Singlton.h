#pragma once

#include "engine/App.h"

namespace simmer {

/// The base of a manager: `T::Instance()` makes it on first use, and it lives as long as the App.
/// It owns its timers and subscriptions. A T with a private constructor declares `friend Singlton`.
template <class T>
class Singlton : public Owner {
 public:
  static T& Instance() {
    return App::Current().Get<T>([](void* memory) { new (memory) T(); });
  }

  /// Null makes the next `Instance` create a new one.
  static void SetInstance(std::shared_ptr<T> value) { App::Current().Provide<T>(std::move(value)); }
};

}  // namespace simmer
