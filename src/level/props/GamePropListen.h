#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// Keeps a label at the count of one prop.
class GamePropListen : public Component {
 public:
  /// The number of a PropType.
  int mType = 0;
  Ref<Text> RemainText;

  SIMMER_BIND(Component, mType, RemainText)

 private:
  void Start() override;
};

}  // namespace simmer
