/*
 * A booster that adds nothing to Booster but its blast effect.
 */
#pragma once

#include "board/pieces/Booster.h"

namespace simmer {

class Dynamite : public Booster {
 public:
  void ShowFx(const GamePools& gamePools, Vec2 position) const override;
};

}  // namespace simmer
