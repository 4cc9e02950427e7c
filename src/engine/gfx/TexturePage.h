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
  /// Replaces the pixels whose top left corner is at (x, y), at the next Load().
  void Update(int x, int y, Bitmap bitmap) { patches_.push_back({x, y, std::move(bitmap)}); }
  /// Reads the pixels on another thread. True once Load() need not wait for them.
  bool Prefetch();

 private:
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };

  GraphicsDevice& device_;
  std::function<Bitmap()> read_;
  std::future<Bitmap> prefetched_;
  std::vector<Patch> patches_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace simmer
