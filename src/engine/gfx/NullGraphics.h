#pragma once

#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

/// A device that draws nothing. Whatever begins like a PNG or WebP file decodes to one clear pixel.
class NullGraphics : public GraphicsDevice {
 public:
  explicit NullGraphics(Vec2 screenSize = {750, 1334}) : screenSize_(screenSize) {}

  Vec2 ScreenSize() const override { return screenSize_; }
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Present(const DrawList&) override {}
  Bitmap ReadPixels() override { return {}; }

 private:
  Vec2 screenSize_;
};

}  // namespace simmer
