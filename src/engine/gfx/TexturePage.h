#pragma once

#include <functional>

#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

/// A texture that is made only when something on it is first shown.
class TexturePage {
 public:
  TexturePage(GraphicsDevice& device, std::function<Bitmap()> read)
      : device_(device), read_(std::move(read)) {}

  bool IsLoaded() const { return texture_ != nullptr; }
  Texture& Load();

 private:
  GraphicsDevice& device_;
  std::function<Bitmap()> read_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace simmer
