#pragma once

#include "engine/scene/Camera.h"
#include "engine/time/Observable.h"

namespace simmer {

/// Finds the object in the hall that a tap lands on, and hands it to the listeners.
class ScenseClick : public Component {
 public:
  /// Null outside the restaurant.
  static ScenseClick* instance();

  /// The object of the last tap, until a listener has taken it.
  Observable<Ref<Node>> ClickObj;
  Ref<Camera> mainCamera;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace simmer
