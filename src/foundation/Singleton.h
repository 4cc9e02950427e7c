#pragma once

#include "engine/App.h"

namespace simmer::Util {

/// A manager with a public constructor, an `Init` hook and a way to start afresh.
template <class T>
class Singleton : public Owner {
 public:
  static T& Instance() {
    return App::Current().Get<T>([](void* memory) { static_cast<Singleton*>(new (memory) T())->Init(); });
  }

  /// Forgets the instance; the next `Instance` creates a new one.
  static void Depose() { App::Current().Provide<T>(nullptr); }

 protected:
  virtual void Init() {}
};

}  // namespace simmer::Util
