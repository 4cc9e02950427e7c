#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// A star on the score bar. Its first child is the glow of a lit one.
class ProgressStar : public Component {
 public:
  void SetLit(bool isLit);

  Ref<Image> image;
  std::string onSprite, offSprite;

  SIMMER_BIND(Component, image, onSprite, offSprite)

 private:
  void Awake() override { SetLit(false); }
};

}  // namespace simmer
