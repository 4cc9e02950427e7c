#pragma once

#include <functional>
#include <future>

#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

/// A texture that is made only when something on it is first shown.
class TexturePage {
 public:
  TexturePage(GraphicsDevice& device, std::function<Bitmap()> read)
      : device_(device), read_(std::move(read)) {}

  bool IsLoaded() const { return texture_ != nullptr; }
  Texture& Load();
  /// Reads the pixels on another thread. True once Load() need not wait for them.
  bool Prefetch();

 private:
  GraphicsDevice& device_;
  std::function<Bitmap()> read_;
  std::future<Bitmap> prefetched_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace simmer
