#include "engine/gfx/TexturePage.h"

namespace simmer {

Texture& TexturePage::Load() {
  if (!texture_) {
    texture_ = device_.CreateTexture(read_());
    read_ = nullptr;
  }
  return *texture_;
}

}  // namespace simmer
