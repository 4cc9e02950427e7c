#pragma once

#include "engine/scene/Stage.h"

namespace simmer {

/// Where a scene component registers itself as the one of its class: `InstanceOf<T>() = this`.
/// It reads as empty once that component is destroyed.
template <class T>
Ref<T>& InstanceOf() {
  return App::Current().Get<Ref<T>>();
}

/// A scene component that others reach through `T::Instance()`. An override of `Awake` calls this one first.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The registered component, else one found in the scenes, else a new one on a node of its own.
  static T& Instance() {
    Ref<T>& instance = InstanceOf<T>();
    if (!instance) instance = Scenes().FindFirst<T>();
    if (!instance) instance = Scenes().Kept().AddChild("").template Add<T>();
    return *instance;
  }

  /// The registered component, or null; never makes one.
  static T* Existing() { return InstanceOf<T>(); }

  static void DontDestroyChildOnLoad(Node& child) { Scenes().Keep(child); }

 protected:
  void Awake() override {
    Ref<T>& instance = InstanceOf<T>();
    if (instance && instance != this) return GetNode().Destroy();
    instance = static_cast<T*>(this);
  }
};

}  // namespace simmer
