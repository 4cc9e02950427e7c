#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"

namespace simmer {

/// Lets an icon float for ever; each one that starts goes the other way from the last.
class IconFloatAni : public Component {
 public:
  float UpArea = 10;
  float moveTime = 1.5f;
  SIMMER_BIND(Component, UpArea, moveTime)

 private:
  void Start() override;
  void Float(Vec2 rest);
};

}  // namespace simmer
