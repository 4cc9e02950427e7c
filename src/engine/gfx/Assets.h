#pragma once

#include "engine/gfx/Font.h"
#include "engine/gfx/SpriteLibrary.h"

namespace simmer {

/// The running App's sprites and font, opened on first use.
SpriteLibrary& Sprites();
Font& GameFont();

}  // namespace simmer
