#pragma once

#include "board/pieces/Booster.h"
#include "engine/ui/Image.h"

namespace simmer {

/// The booster that clears one colour, and wears it.
class ColorBomb : public Booster {
 public:
  void Become(const rules::Piece& piece) override;
  void ShowFx(const GamePools& gamePools, Vec2 position) const override;

  void SetIcon(ColorBlockType color);

  ColorBlockType mColorBlockType = ColorBlockType::ColorBlock1;
  Ref<Image> Icon;

  SIMMER_BIND(Booster, Icon)
};

}  // namespace simmer
