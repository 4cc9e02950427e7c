#include "engine/gfx/TexturePage.h"

namespace simmer {

Texture& TexturePage::Load() {
  if (!texture_) {
    texture_ = device_.CreateTexture(prefetched_.valid() ? prefetched_.get() : read_());
    read_ = nullptr;
  }
  for (const Patch& patch : std::exchange(patches_, {})) texture_->Update(patch.x, patch.y, patch.bitmap);
  return *texture_;
}

bool TexturePage::Prefetch() {
  if (texture_) return true;
  if (!prefetched_.valid()) prefetched_ = std::async(std::launch::async, read_);
  return prefetched_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace simmer
