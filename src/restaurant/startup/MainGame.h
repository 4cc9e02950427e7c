#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The restaurant's root: sets the managers up, in order, and then lifts the curtain.
class MainGame : public Component {
 public:
  /// Null before the restaurant has been loaded.
  static MainGame* m_this();

  Ref<CanvasGroup> AllMaskCanvasgroup;
  SIMMER_BIND(Component, AllMaskCanvasgroup)

 private:
  void Awake() override;
  void Start() override;
  Routine GreetReturningPlayer();
};

}  // namespace simmer
